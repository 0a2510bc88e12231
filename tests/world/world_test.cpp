/*
 * Checks how World updates, adds, removes and moves its entities. Letters log their updates and
 * destruction in a shared diary, so one string shows the order of events.
 */
#include "world/world.h"

#include "app/frame_timer.h"
#include "world/matchers.h"

#include <cctype>
#include <string>

namespace {

// Writes what happens to it into a diary. One with a lower-case name is dead.
class Letter : public Entity {
public:
    Letter(std::string& diary, char name, std::string children = "")
        : Entity({}), diary(diary), name(name), children(std::move(children)) {}
    ~Letter() override { diary += {'~', name, ' '}; }

    void update(const Directions&) override { diary += {name, ' '}; }
    bool is_dead() const override { return std::islower(name) != 0; }
    MeshList meshes() const override { return {}; }

    EntityList spawn() const override {
        EntityList spawned;
        for (const char child : children) {
            spawned.push_back(std::make_unique<Letter>(diary, child));
        }
        return spawned;
    }

private:
    std::string& diary;
    char name;
    std::string children;
};

TEST(World, NewcomersJoinTheEndAndTheLastTakesThePlaceOfTheDead) {
    // Declared before the world because the letters still write to it as they are destroyed.
    std::string diary;
    {
        World world;
        world.entities.push_back(std::make_unique<Letter>(diary, 'a', "D"));
        world.entities.push_back(std::make_unique<Letter>(diary, 'B', "Ef"));
        world.entities.push_back(std::make_unique<Letter>(diary, 'C'));
        world.update({});
        // The list grows to a B C D E f, and newcomers get no update yet. f takes the place of a,
        // but is dead too, so that place is checked again and goes to E.
        EXPECT_EQ(diary, "a B C ~a ~f ");
        diary.clear();
    }
    EXPECT_EQ(diary, "~E ~B ~C ~D ");
}

TEST(World, OnlyAMovingBodyFollowsItsVelocities) {
    std::string diary;
    World world;
    Entity& entity = *world.entities.emplace_back(std::make_unique<Letter>(diary, 'A'));
    entity.set_position({1, 1, 1});
    entity.set_velocity({2, 4, -6});
    entity.set_angular_velocity({1, 0, 0.5f});
    g_frame_timer.dt = 0.5f;

    // The velocities are set but moving is not, so nothing may change.
    world.update({});
    EXPECT_THAT(entity.position(), is(1, 1, 1));

    entity.body_mut().moving = true;
    world.update({});
    // Half a second's worth of each velocity is added: 1 + 2 * 0.5 = 2 for x.
    EXPECT_THAT(entity.position(), is(2, 3, -2));
    EXPECT_THAT(entity.rotation(), is(0.5f, 0, 0.25f));
}

} // namespace
