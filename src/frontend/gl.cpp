/*
 * Builds shader programs and manages vertex buffers, all of which needs a current OpenGL context.
 * MakeProgram sends both stages through Compile, then links them. A Stream must be created before
 * Upload, which takes its vertex size from the layout given to Create.
 */
#include "frontend/gl.hpp"

namespace Frontend::Gl {
namespace {

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        // A longer log is cut to 1023 characters and the closing zero.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint MakeProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) return 0;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; they go when the program is deleted, so
    // neither outcome of the link leaks them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void Stream::Create(const int* layout) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    floatsPerVertex = 0;
    // Summed first because every attribute needs the full stride. A layout of {2, 4, 0} gives 6
    // floats, so a stride of 24 bytes with offsets 0 and 8.
    for (const int* n = layout; *n != 0; ++n) floatsPerVertex += *n;
    int offset = 0;
    GLuint index = 0;
    for (const int* n = layout; *n != 0; ++n, ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, *n, GL_FLOAT, GL_FALSE, floatsPerVertex * static_cast<GLsizei>(sizeof(float)),
                              reinterpret_cast<const void*>(static_cast<std::size_t>(offset) * sizeof(float)));
        offset += *n;
    }
    glBindVertexArray(0);
}

void Stream::Upload(const float* data, int count) {
    // The vertex array need not be bound: it recorded this buffer in Create.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Replaces the buffer's whole contents, so no earlier vertices remain.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * floatsPerVertex * sizeof(float), data,
                 GL_STREAM_DRAW);
}

void Stream::Destroy() {
    if (vbo != 0) glDeleteBuffers(1, &vbo);
    if (vao != 0) glDeleteVertexArrays(1, &vao);
    // Zeroed names make a second Destroy do nothing.
    vao = vbo = 0;
}

}  // namespace Frontend::Gl
