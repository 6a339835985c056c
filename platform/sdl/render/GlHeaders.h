#pragma once
// OpenGL 3.3 core entry points (linked directly from the system GL library). Only calls that OpenGL ES 3.0
// also has are used, so the renderer ports to phones.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
