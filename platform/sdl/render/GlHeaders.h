#pragma once
// OpenGL 3.3 core entry points (linked directly from the system GL library). Only calls that OpenGL ES 3.0
// also has are used, so the renderer ports to phones.
#ifdef __EMSCRIPTEN__
// In the browser: WebGL 2, which is OpenGL ES 3.0.
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
