/*
 * Carries out the engine's drawing commands with OpenGL ES 3.0, using the names that GL hands out
 * as its handles. `BeginPass` has to come before the draws of a pass: it binds the target, stores
 * the view and fills the buffer of instances that `Draw` then reads. The program, raster state and
 * clip last set are remembered, and calls that would change nothing are skipped, so code that
 * changes them in GL must keep those copies in step. `EndFrame` closes a frame and keeps the
 * processor from running far ahead of the graphics chip.
 */
#include "engine/render/device/GlesDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// These values are the attribute locations, 0 to 3 and then 4 onwards for the instance data, so
// the shaders have to declare the same ones.
enum Attribute : GLuint { Position, Uv, VertexColor, Normal, FirstInstanceAttribute };
// Instance data is passed as vectors of four floats, so `DrawInstance` has to be a whole number of
// them: 64 bytes would make 4 attributes.
constexpr GLuint InstanceAttributes = sizeof(DrawInstance) / (4 * sizeof(float));
constexpr GLint ImageUnit = 0;
constexpr GLint ShadowMapUnit = 1;

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Deletes a shader or program whose step failed, and throws with what the driver says of it.
void Expect(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog,
            decltype(glDeleteShader) remove, const char* failure) {
    GLint passed = GL_FALSE;
    getStatus(object, status, &passed);
    if (passed) return;
    char log[2048] = {};
    getLog(object, sizeof log, nullptr, log);
    remove(object);
    throw std::runtime_error(failure + std::string(log));
}

GLuint Compile(GLenum stage, std::string_view source) {
    // The version directive has to be the very first line, so the sources are passed in without
    // one. The copy also supplies the terminating zero that `glShaderSource` relies on when it is
    // given no length.
    const std::string text = "#version 300 es\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    Expect(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, "A shader does not compile: ");
    return shader;
}

GLuint Link(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint shaders[] = {Compile(GL_VERTEX_SHADER, vertexSource), Compile(GL_FRAGMENT_SHADER, fragmentSource)};
    const GLuint program = glCreateProgram();
    for (const GLuint shader : shaders) {
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here and lives on until it is detached.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // Detached, the stages are freed: the linked program no longer needs them.
    for (const GLuint shader : shaders) glDetachShader(program, shader);
    // Checked after the detaching, so the stages are freed even when linking fails and this
    // throws.
    Expect(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, "A shader does not link: ");
    return program;
}

void SetFilter(GLint minifying) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void SetWrap(GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// A location of -1 means that the linked program has no such active uniform. The count is in
// vectors of four, so 8 floats set 2.
void SetVectors(GLint location, std::span<const float> values) {
    if (location >= 0 && !values.empty())
        glUniform4fv(location, static_cast<GLsizei>(values.size() / 4), values.data());
}

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Looks for a part of the name, since drivers add versions and other details around it.
    return std::ranges::any_of(std::initializer_list<const char*>{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* software) { return name.find(software) != name.npos; });
}

class GlesDevice final : public GraphicsDevice {
public:
    GlesDevice() {
        glGenBuffers(1, &_instanceBuffer);
        // The settings from here on are made once and not touched again by this class. Clockwise
        // triangles face front, and a fragment at equal depth passes.
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        // The source colour is added unscaled, so fragment shaders have to output colour already
        // multiplied by alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Rows are tightly packed. With the default alignment of 4, a one-byte picture 5 pixels
        // wide would be read as 8 bytes a row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DITHER);
    }

    bool IsSoftware() const override { return _isSoftware; }

    GpuProgram CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) override {
        const GLuint name = Link(vertexSource, fragmentSource);
        // `glUniform1i` acts on the program in use, so it is bound first. The program keeps its
        // texture units, which therefore need setting only once.
        glUseProgram(name);
        glUniform1i(glGetUniformLocation(name, "Image"), ImageUnit);
        glUniform1i(glGetUniformLocation(name, "ShadowMap"), ShadowMapUnit);
        _programs[GpuProgram{name}] = {glGetUniformLocation(name, "View"), glGetUniformLocation(name, "Draw")};
        // The new program is now the bound one in GL, and recording that keeps the check in
        // `UseProgram` true.
        return _boundProgram = GpuProgram{name};
    }

    GpuMesh CreateMesh(VertexLayout layout) override {
        GLuint array = 0;
        MeshBuffers mesh{.Layout = layout};
        glGenVertexArrays(1, &array);
        glGenBuffers(2, mesh.Buffers);
        // The vertex array must be bound before the rest: it records the index buffer's binding
        // and, through `DescribeVertices`, which buffer each attribute reads.
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.Buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Buffers[1]);
        DescribeVertices(layout);
        _meshes[GpuMesh{array}] = mesh;
        return GpuMesh{array};
    }

    void Upload(GpuMesh mesh, std::span<const std::byte> vertices, std::span<const uint32_t> indices) override {
        const MeshBuffers& buffers = _meshes.at(mesh);
        const GLenum usage = buffers.Layout == VertexLayout::Flat ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        // This brings back the mesh's own index buffer, so the second `glBufferData` reaches it.
        // The vertex buffer's binding is not part of the vertex array and has to be made by hand.
        glBindVertexArray(static_cast<GLuint>(mesh));
        glBindBuffer(GL_ARRAY_BUFFER, buffers.Buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    }

    void Destroy(GpuMesh mesh) override {
        const auto array = static_cast<GLuint>(mesh);
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(2, _meshes.at(mesh).Buffers);
        _meshes.erase(mesh);
    }

    GpuTexture CreateTexture() override {
        GLuint name = 0;
        glGenTextures(1, &name);
        return GpuTexture{name};
    }

    void Upload(GpuTexture texture, const TextureUpload& upload) override {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        // Specifies the storage anew, so a texture can be uploaded again at another size.
        glTexImage2D(GL_TEXTURE_2D, 0, upload.AlphaOnly ? GL_R8 : GL_RGBA8, upload.Width, upload.Height, 0,
                     upload.AlphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, upload.Pixels);
        if (upload.AlphaOnly) {
            // Shaders need no special case for one-byte pictures: the byte is read as alpha and
            // the colour as white, so 255 samples as (1, 1, 1, 1) and 0 as (1, 1, 1, 0).
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        // Blending two mip levels doubles what a software renderer pays for every textured pixel.
        const GLint mipFilter = _isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
        // A texture without mip levels must not have a mipmap filter, or GL treats it as
        // incomplete and it does not show its picture.
        SetFilter(upload.Mipmapped ? mipFilter : GL_LINEAR);
        // The smaller levels are made from the pixels just uploaded, so this has to follow every
        // upload.
        if (upload.Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    }

    void Destroy(GpuTexture texture) override {
        const auto name = static_cast<GLuint>(texture);
        glDeleteTextures(1, &name);
    }

    GpuTarget CreateTarget(const TargetSettings& settings) override {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        // `Attach` works on whichever framebuffer is bound, so this comes first.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // Entered before the check, so that `Destroy` can find and free the attachments if the
        // driver refuses the combination.
        _targets[GpuTarget{framebuffer}] = Attach(settings);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Destroy(GpuTarget{framebuffer});
            throw std::runtime_error("The graphics driver cannot draw a picture of " + std::to_string(settings.Width) +
                                     "x" + std::to_string(settings.Height));
        }
        return GpuTarget{framebuffer};
    }

    // A multisampled colour target draws into a renderbuffer and has no texture, so this gives the
    // name 0 for it. Its picture has to be copied to a target with one sample before it can be
    // sampled.
    GpuTexture TextureOf(GpuTarget target) const override { return GpuTexture{_targets.at(target).Texture}; }

    void Destroy(GpuTarget target) override {
        const auto framebuffer = static_cast<GLuint>(target);
        const Attachments& attachments = _targets.at(target);
        glDeleteFramebuffers(1, &framebuffer);
        // GL ignores the name 0 when deleting, so one path serves every kind of target, whichever
        // attachments it lacks.
        glDeleteRenderbuffers(2, attachments.Renderbuffers);
        glDeleteTextures(1, &attachments.Texture);
        _targets.erase(target);
    }

    void BeginPass(const RenderPass& pass) override {
        // A new number makes the view held by every program out of date, so each gets the new one
        // at its first draw.
        ++_passNumber;
        // Only a span is kept: the caller's floats must stay alive and unchanged until the last
        // draw of the pass.
        _view = pass.View;
        glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
        // A pass without a shadow map unbinds the old one, which lets that map be drawn into
        // without being bound for reading as well.
        glBindTexture(GL_TEXTURE_2D, pass.ShadowMap ? _targets.at(*pass.ShadowMap).Texture : 0);
        // The image unit is left active, because `Draw` and `Upload` bind their textures to
        // whichever unit is active and would otherwise replace the shadow map.
        glActiveTexture(GL_TEXTURE0 + ImageUnit);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(pass.Target));
        glViewport(pass.Viewport.X, pass.Viewport.Y, pass.Viewport.Width, pass.Viewport.Height);
        Clear(pass);
        if (!pass.Instances.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
            // Replacing the whole store lets the driver give out fresh memory while earlier draws
            // still read the old instances.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.Instances.size_bytes()), pass.Instances.data(),
                         GL_STREAM_DRAW);
        }
    }

    void Draw(const DrawCall& call) override {
        UseProgram(call);
        SetRaster(call.Raster);
        SetClip(call.Clip);
        if (call.Image != GpuTexture::None) {
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(call.Image));
            // Wrapping belongs to the texture, not to the draw, so it is set each time: the same
            // picture may repeat in one draw and be clamped in the next.
            SetWrap(call.RepeatsImage ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        glBindVertexArray(static_cast<GLuint>(call.Mesh));
        // Has to follow the binding of the vertex array, which is where the moved pointers are
        // recorded. Flat meshes have no instance attributes.
        if (_meshes.at(call.Mesh).Layout == VertexLayout::Surface) PointAtInstance(call.FirstInstance);
        // `FirstIndex` counts indices and GL wants bytes: index 6 starts at byte 24.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.IndexCount), GL_UNSIGNED_INT,
                                Offset(call.FirstIndex * sizeof(uint32_t)), static_cast<GLsizei>(call.InstanceCount));
    }

    void Copy(GpuTarget from, PixelRect source, GpuTarget to, PixelRect destination) override {
        // The scissor test cuts off a blit too, so a clip left from the last draw would lose part
        // of the copy.
        SetClip(std::nullopt);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(from));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(to));
        // GL takes corners rather than sizes. Equal rectangles are copied pixel for pixel, which
        // is also the only way that OpenGL ES 3.0 resolves a multisampled source; others are
        // scaled smoothly.
        glBlitFramebuffer(source.X, source.Y, source.X + source.Width, source.Y + source.Height, destination.X,
                          destination.Y, destination.X + destination.Width, destination.Y + destination.Height,
                          GL_COLOR_BUFFER_BIT, source == destination ? GL_NEAREST : GL_LINEAR);
    }

    std::vector<uint8_t> ReadPixels(GpuTarget target, PixelRect area) override {
        // Four bytes a pixel, so 10 by 4 pixels take 160. GL writes the bottom row first, and rows
        // of this format need no padding at the default pack alignment.
        std::vector<uint8_t> pixels(static_cast<size_t>(area.Width * area.Height) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glReadPixels(area.X, area.Y, area.Width, area.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    void EndFrame() override {
        constexpr GLuint64 patienceNanoseconds = 1'000'000'000;
        if (_previousFrame) {
            // Waits for the frame before the one now ending, so at most about one frame is queued
            // up. After a second it goes on regardless, so a stalled driver does not hang the
            // program here.
            glClientWaitSync(_previousFrame, 0, patienceNanoseconds);
            glDeleteSync(_previousFrame);
        }
        _previousFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Sends the fence on its way. The wait in the next frame does not ask for a flush itself,
        // so the fence must already have been submitted.
        glFlush();
    }

private:
    struct Program {
        GLint View = -1;
        GLint Draw = -1;
        uint64_t PassOfView = 0;  ///< the pass whose `View` the program holds
    };
    struct MeshBuffers {
        VertexLayout Layout = VertexLayout::Flat;
        GLuint Buffers[2] = {};  ///< vertices, indices
    };
    struct Attachments {
        GLuint Renderbuffers[2] = {};  ///< colour, depth
        GLuint Texture = 0;
    };

    static void DescribeVertices(VertexLayout layout) {
        // Both layouts begin with 12 bytes of position, 8 of texture coordinates and 4 of colour,
        // 24 in all; a surface vertex adds 12 for its normal. A change to either vertex struct has
        // to be matched here.
        const GLsizei stride = layout == VertexLayout::Surface ? 36 : 24;
        const auto describe = [&](Attribute attribute, GLint size, GLenum type, size_t offset) {
            glEnableVertexAttribArray(attribute);
            // Types other than float are normalised, so a colour byte of 255 reaches the shader as
            // 1.0.
            glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, stride, Offset(offset));
        };
        describe(Position, 3, GL_FLOAT, 0);
        describe(Uv, 2, GL_FLOAT, 12);
        describe(VertexColor, 4, GL_UNSIGNED_BYTE, 20);
        if (layout == VertexLayout::Flat) return;

        describe(Normal, 3, GL_FLOAT, 24);
        for (GLuint i = 0; i < InstanceAttributes; ++i) {
            glEnableVertexAttribArray(FirstInstanceAttribute + i);
            // Moves on once for each instance instead of each vertex. Where these attributes read
            // from is set only by `PointAtInstance`, just before a draw.
            glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
        }
    }

    // OpenGL ES 3.0 has no base instance, so the attributes move instead.
    void PointAtInstance(uint32_t index) const {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        for (GLuint i = 0; i < InstanceAttributes; ++i) {
            // Attribute `i` reads the vector that lies 16 * `i` bytes into the chosen instance,
            // and the stride leads on to the next one.
            glVertexAttribPointer(FirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                                  Offset(index * sizeof(DrawInstance) + i * 4 * sizeof(float)));
        }
    }

    static Attachments Attach(const TargetSettings& settings) {
        if (settings.DepthOnly) return {.Texture = AttachTexture(settings, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT)};
        const GLuint depth = AttachRenderbuffer(settings, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        // The order matters: colour in the first slot, depth in the second, and no texture.
        if (settings.Samples > 1) return {{AttachRenderbuffer(settings, GL_RGBA8, GL_COLOR_ATTACHMENT0), depth}};
        return {{0, depth}, AttachTexture(settings, GL_RGBA8, GL_COLOR_ATTACHMENT0)};
    }

    static GLuint AttachTexture(const TargetSettings& settings, GLenum format, GLenum point) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // This storage cannot be resized, so a target of another size has to be created anew. It
        // has a single level, hence the filter without mipmaps.
        glTexStorage2D(GL_TEXTURE_2D, 1, format, settings.Width, settings.Height);
        SetFilter(GL_LINEAR);
        SetWrap(GL_CLAMP_TO_EDGE);
        // Sampling then gives the result of a depth comparison instead of the depth, as a shadow
        // sampler in a shader expects.
        if (settings.DepthOnly) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture, 0);
        // Otherwise the texture would stay on the active unit, and a draw without an image could
        // have it bound while drawing into it.
        glBindTexture(GL_TEXTURE_2D, 0);
        return texture;
    }

    static GLuint AttachRenderbuffer(const TargetSettings& settings, GLenum format, GLenum point) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 asks for ordinary storage with one sample, so the same call serves both
        // kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, settings.Samples > 1 ? settings.Samples : 0, format,
                                         settings.Width, settings.Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
        return buffer;
    }

    void Clear(const RenderPass& pass) {
        const GLbitfield mask =
            (pass.ClearColor ? GL_COLOR_BUFFER_BIT : 0) | (pass.ClearDepth ? GL_DEPTH_BUFFER_BIT : 0);
        if (mask == 0) return;
        if (const float* color = pass.ClearColor) glClearColor(color[0], color[1], color[2], color[3]);
        // `glClear` obeys the depth mask: with depth writes left off by an earlier draw, the depth
        // would not be cleared.
        SetRaster({.Depth = DepthUse::TestAndWrite});
        // `glClear` ignores the viewport, so only the scissor keeps it from wiping the rest of the
        // target.
        SetClip(pass.Viewport);
        glClear(mask);
    }

    void UseProgram(const DrawCall& call) {
        Program& program = _programs.at(call.Program);
        if (_boundProgram != call.Program) glUseProgram(static_cast<GLuint>(_boundProgram = call.Program));
        // Uniform values stay with their program, so the view is sent once per program and pass:
        // 100 draws with one program send it once. The program has to be bound by now, as the
        // values go to the one in use.
        if (program.PassOfView != _passNumber) {
            program.PassOfView = _passNumber;
            SetVectors(program.View, _view);
        }
        SetVectors(program.Draw, call.Parameters);
    }

    void SetRaster(const RasterState& raster) {
        // Empty before the first call, so that one always sets everything.
        if (_raster == raster) return;
        _raster = raster;
        SetEnabled(GL_CULL_FACE, raster.Culling != FaceCulling::None);
        glCullFace(raster.Culling == FaceCulling::Front ? GL_FRONT : GL_BACK);
        SetEnabled(GL_DEPTH_TEST, raster.Depth != DepthUse::Ignore);
        glDepthMask(raster.Depth == DepthUse::TestAndWrite);
        SetEnabled(GL_BLEND, raster.Blends);
        SetEnabled(GL_POLYGON_OFFSET_FILL, raster.DepthBias != 0);
        // The one bias serves both as the factor for the slope and as the constant offset.
        glPolygonOffset(raster.DepthBias, raster.DepthBias);
    }

    void SetClip(const std::optional<PixelRect>& clip) {
        // Starts out empty, which matches GL's own start with the scissor test off.
        if (_clip == clip) return;
        _clip = clip;
        SetEnabled(GL_SCISSOR_TEST, clip.has_value());
        // GL rejects a negative size and would keep the old rectangle; as 0 it clips everything
        // away.
        if (clip) glScissor(clip->X, clip->Y, std::max(clip->Width, 0), std::max(clip->Height, 0));
    }

    // Set before the constructor's body runs, and it already asks GL for a string.
    bool _isSoftware = IsSoftwareRenderer();
    std::unordered_map<GpuProgram, Program> _programs;
    std::unordered_map<GpuMesh, MeshBuffers> _meshes;
    std::unordered_map<GpuTarget, Attachments> _targets;
    GLuint _instanceBuffer = 0;
    GLsync _previousFrame = nullptr;

    // Programs start at 0 as well, but the first `BeginPass` makes this 1, so a new program never
    // counts as holding a view.
    uint64_t _passNumber = 0;
    std::span<const float> _view;
    GpuProgram _boundProgram = GpuProgram::None;
    std::optional<RasterState> _raster;
    std::optional<PixelRect> _clip;
};

}  // namespace

// A GL context has to be current on the calling thread, since the constructor already makes GL
// calls.
std::unique_ptr<GraphicsDevice> CreateGlesDevice() {
    return std::make_unique<GlesDevice>();
}

}  // namespace engine
