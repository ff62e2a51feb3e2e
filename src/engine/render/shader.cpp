#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <map>

#include "engine/core/text.h"
#include "engine/io/resources.h"

namespace {

// Shaders are small, and read and parsed once: they stay, though their programs may go.
std::vector<std::shared_ptr<Shader>> loaded;
bool warmingUp = false;
/// The programs alive, by their code. A software GPU keeps the better part of a megabyte for each, so shaders
/// that differ only in their settings and in whole lines of comment share one.
std::map<std::string, std::weak_ptr<ShaderProgram>> programsByCode;

/// A linked program as the driver gives it back.
struct Binary {
  GLenum format = 0;
  std::vector<char> bytes;
};
/// Of every program built, by its code, so that a level that comes back builds its programs without the
/// compiler: its tables take some 6 MB while they last, at the moment a level's memory is at its highest.
std::map<std::string, Binary> binariesByCode;

/// What follows `directive` on a line that starts with it.
std::optional<std::string_view> After(std::string_view directive, std::string_view line) {
  return line.starts_with(directive) ? std::optional(line.substr(directive.size())) : std::nullopt;
}

std::string FirstLogLine(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
  std::array<char, 512> log{};
  getLog(object, log.size(), nullptr, log.data());
  const std::string_view text = log.data();
  return std::string(text.substr(0, text.find('\n')));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const char* const parts[] = {"#version 300 es\nprecision highp float;\n",
                               stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                                         : "#define FRAGMENT\n#define VARYING in\n",
                               source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lasts until it is detached

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw ContentError("{}", FirstLogLine(shader, glGetShaderInfoLog));
}

/// The source without what changes nothing: indents, blank lines and lines of comment.
std::string CodeOf(std::string_view source) {
  std::string code;
  for (const std::string_view line : Split(source, '\n')) {
    const std::string_view statement = Trim(line);
    if (!statement.empty() && !statement.starts_with("//")) code.append(statement).append("\n");
  }
  return code;
}

/// A linked program needs its stages no more: letting them go frees their source and compiled code.
void DetachStages(GLuint program) {
  std::array<GLuint, 2> stages{};
  GLsizei count = 0;
  glGetAttachedShaders(program, stages.size(), &count, stages.data());
  for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
}

int FloatCount(GLenum type) {
  switch (type) {
    case GL_SAMPLER_2D:
      return 0;
    case GL_FLOAT:
      return 1;
    case GL_FLOAT_VEC2:
      return 2;
    case GL_FLOAT_VEC3:
      return 3;
    case GL_FLOAT_VEC4:
      return 4;
    default:
      throw ContentError("a property must be a float, a vector or a sampler2D");
  }
}

std::vector<ShaderProgram::Property> FindProperties(GLuint program) {
  std::vector<ShaderProgram::Property> properties;
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
    if (name[0] == '_')
      properties.push_back({name.data(), glGetUniformLocation(program, name.data()), FloatCount(type)});
  }
  return properties;
}

bool DriverGivesBinaries() {
  static const bool gives = [] {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
  }();
  return gives;
}

/// Whether the program was made from the binary of one built before, which a driver may refuse.
bool LoadBinary(GLuint program, const std::string& code) {
  const auto found = binariesByCode.find(code);
  if (found == binariesByCode.end()) return false;
  const Binary& binary = found->second;
  glProgramBinary(program, binary.format, binary.bytes.data(), GLsizei(binary.bytes.size()));
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked != 0;
}

void KeepBinary(GLuint program, const std::string& code) {
  if (!DriverGivesBinaries()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  Binary binary{0, std::vector<char>(size_t(length))};
  glGetProgramBinary(program, length, &length, &binary.format, binary.bytes.data());
  binary.bytes.resize(size_t(length));
  if (length > 0) binariesByCode[code] = std::move(binary);
}

/// TEXT is the source of both stages, with the variant's defines, and CODE the same without what changes
/// nothing.
void Build(ShaderProgram& program, const std::string& text, const std::string& code) {
  const GLuint id = program.program.Id();
  if (!LoadBinary(id, code)) {
    AttachStage(id, GL_VERTEX_SHADER, text);
    AttachStage(id, GL_FRAGMENT_SHADER, text);
    if (DriverGivesBinaries()) glProgramParameteri(id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(id);
    DetachStages(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw ContentError("{}", FirstLogLine(id, glGetProgramInfoLog));
    KeepBinary(id, code);
  }

  program.properties = FindProperties(id);
  program.modelViewProjection = glGetUniformLocation(id, "uModelViewProjection");
  program.normalMatrix = glGetUniformLocation(id, "uNormalMatrix");
  program.pixelSize = glGetUniformLocation(id, "uPixelSize");
  program.tint = glGetUniformLocation(id, "uTint");
  program.time = glGetUniformLocation(id, "uTime");
  program.outline = glGetUniformLocation(id, "uOutline");
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(std::string_view name) {
  const auto text = Resources::ReadBytes(fmt::format("{}.shader", name));
  if (!text) return nullptr;
  const auto shader = std::make_shared<Shader>();
  shader->name = name;
  std::set<std::string> included;
  shader->Append(*text, included);
  return loaded.emplace_back(shader);
}

void Shader::BeginWarmUp(const std::set<ProgramKey>& drawable) {
  warmingUp = true;
  for (const auto& shader : loaded) {
    std::erase_if(shader->programs, [&](const auto& entry) {
      return !entry.second.keptForGood && !drawable.contains({shader.get(), entry.first});
    });
  }
  std::erase_if(programsByCode, [](const auto& entry) { return entry.second.expired(); });
}

void Shader::EndWarmUp() { warmingUp = false; }

void Shader::Append(std::string_view text, std::set<std::string>& included) {
  for (const auto& line : Split(text, '\n')) {
    if (const auto quoted = After("#include \"", line)) {
      const std::string file = fmt::format("{}.glsl", quoted->substr(0, quoted->find('"')));
      if (!included.insert(file).second) continue;
      const auto content = Resources::ReadBytes(file);
      if (!content) throw ContentError("there is no \"{}\" to include", file);
      Append(*content, included);
    } else if (const auto settings = After("#pragma defaults ", line)) {
      defaults.push_back(DataFile::Parse(*settings));
    } else if (const auto property = After("#pragma variant ", line)) {
      variantProperties.emplace_back(*property);
    } else {
      source.append(line).append("\n");
    }
  }
}

ShaderProgram& Shader::Program(uint32_t variant) {
  if (const auto found = programs.find(variant); found != programs.end()) return *found->second.program;

  std::string text;
  for (size_t bit = 0; bit < variantProperties.size(); ++bit) {
    if (variant >> bit & 1) text += fmt::format("#define USE{}\n", variantProperties[bit]);
  }
  text += source;
  const std::string code = CodeOf(text);
  std::weak_ptr<ShaderProgram>& alive = programsByCode[code];
  std::shared_ptr<ShaderProgram> program = alive.lock();
  if (!program) {
    program = std::make_shared<ShaderProgram>();
    try {
      Build(*program, text, code);
    } catch (const ContentError& error) {
      throw ContentError("{}: {}", name, error.what());
    }
    alive = program;
  }
  return *programs.emplace(variant, Built{std::move(program), !warmingUp}).first->second.program;
}
