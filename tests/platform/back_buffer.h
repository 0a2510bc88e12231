// Reads the frame that is being drawn, which the game itself never needs to do.
#pragma once

#include "picture.h"
#include "platform/gl/context.h"

Picture read_back_buffer(const gl::Context& context);
