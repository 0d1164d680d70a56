#pragma once
// The OpenGL 3.3 core functions of the front end, and the few helpers its
// drawing passes share: compiling a shader program and a vertex stream
// refilled every frame. Include from the front end's .cpp files only.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

namespace Frontend::Gl {

// A linked program of a vertex and a fragment shader, or 0 with the
// compiler's message in `error`.
GLuint MakeProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

// A vertex array with one buffer of interleaved floats: `layout` lists the
// float count of each attribute in order (0 ends the list).
struct Stream {
    GLuint vao = 0;
    GLuint vbo = 0;
    int floatsPerVertex = 0;

    void Create(const int* layout);
    // Uploads `count` vertices of floatsPerVertex floats each.
    void Upload(const float* data, int count);
    void Destroy();
};

}  // namespace Frontend::Gl
