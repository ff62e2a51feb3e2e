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

/// TEXT is the source of both stages, with the variant's defines.
void Build(ShaderProgram& program, const std::string& text) {
  const GLuint id = program.program.Id();
  AttachStage(id, GL_VERTEX_SHADER, text);
  AttachStage(id, GL_FRAGMENT_SHADER, text);
  glLinkProgram(id);
  DetachStages(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) throw ContentError("{}", FirstLogLine(id, glGetProgramInfoLog));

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
  shader->readsTime = shader->source.find("uTime") != std::string::npos;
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
  std::weak_ptr<ShaderProgram>& alive = programsByCode[CodeOf(text)];
  std::shared_ptr<ShaderProgram> program = alive.lock();
  if (!program) {
    program = std::make_shared<ShaderProgram>();
    try {
      Build(*program, text);
    } catch (const ContentError& error) {
      throw ContentError("{}: {}", name, error.what());
    }
    alive = program;
  }
  return *programs.emplace(variant, Built{std::move(program), !warmingUp}).first->second.program;
}
