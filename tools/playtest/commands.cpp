/*
 * Runs one line of text as a command on the game under test and answers with a line of JSON.
 * RunCommand hands the line to Run, which splits it into words, looks the name up in kCommands,
 * checks the number of words and calls the handler. Handlers act on the game and may add fields to
 * the answer. A BadCommand thrown on the way becomes the answer's "error", while other exceptions
 * pass through to the caller.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/core/missing.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/scene/component_types.h"
#include "engine/scene/levels.h"
#include "engine/scene/scene.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/scene_step_manager.h"
#include "playtest/playtest.h"
#include "playtest/touch_point.h"

using Json = nlohmann::ordered_json;

namespace {

/// The command was wrong, not the game.
struct BadCommand : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The words after a command's name.
struct Words {
  // The whole word must be used up: "1.5" passes, "5x" stops before its end and is refused.
  float Number(std::size_t index) const {
    std::istringstream word(all[index]);
    float number = 0;
    if (!(word >> number) || !word.eof()) throw BadCommand(fmt::format("\"{}\" is not a number", all[index]));
    return number;
  }

  // Both limits are allowed, so 0 and 86400 pass.
  float Seconds(std::size_t index) const {
    constexpr float kDay = 24 * 60 * 60;
    const float seconds = Number(index);
    if (seconds < 0 || seconds > kDay) throw BadCommand("a time runs from 0 seconds to a day");
    return seconds;
  }

  // Reads the first two words, so a command that uses it must take X and Y first.
  Vec2 Point() const { return {Number(0), Number(1)}; }

  // Handlers index this without checking, relying on Run to have compared the count with the
  // command's parameters.
  std::vector<std::string> all;
};

Json Describe(const Component& component) {
  Json fields{{"enabled", component.IsEnabled()}};
  for (const TypeInfo::Field& field : component.Description().fields) {
    // The writer returns JSON text. Parsing it nests the value as JSON instead of as a quoted
    // string. A field called "enabled" would replace the entry set above.
    fields[field.name] = Json::parse(field.write(component));
  }
  const Vec2 point = TouchPoint(component.Object());
  return {{"path", component.Object().Path()}, {"x", point.x}, {"y", point.y}, {"fields", fields}};
}

void Find(Playtest&, const Words& words, Json& answer) {
  const ComponentTypes::Entry* type = ComponentTypes::Find(words.all[0]);
  if (!type) throw BadCommand(fmt::format("there is no component type \"{}\"", words.all[0]));
  // Set before the search, so that a type without components answers with an empty array and not
  // with no "found" at all.
  Json& found = answer["found"] = Json::array();
  for (const Component* component : Scene::FindAll<Component>()) {
    if (type->matches(*component)) found.push_back(Describe(*component));
  }
}

void Shot(Playtest& game, const Words& words, Json&) {
  // Replace returns an error that tests true on failure; it is reported as a bad command, as the
  // file name came with it.
  if (const auto error = Files::Replace(words.all[0], game.Shot().EncodePng())) {
    throw BadCommand(fmt::format("cannot write {}: {}", words.all[0], error.message()));
  }
}

void Stats(Playtest& game, const Words&, Json& answer) {
  std::vector<float> times = game.TakeFrameTimes();
  std::ranges::sort(times);
  // Takes the nearest rank in the sorted times: for 101 frames p99 is index 99, for 5 frames 0.99
  // * 4 = 3.96 rounds to index 4. The check for no frames comes first because size() - 1 would
  // wrap around at zero.
  const auto quantile = [&](double q) {
    return times.empty() ? 0 : times[std::lround(q * (times.size() - 1))];
  };

  answer["objects"] = SceneObject::Count();
  answer["textures"] = Texture::LiveCount();
  answer["sounds"] = Audio::TakeStartedClips();
  answer["missing"] = Missing::Names();
  answer["opened"] = game.Opened();
  answer["frame_ms"] = {{"median", quantile(0.5)}, {"p99", quantile(0.99)}, {"max", quantile(1)}};
  // Without frames the division is skipped, and the triangle count is then not taken either.
  answer["triangles_per_frame"] = times.empty() ? 0 : game.TakeTrianglesSent() / times.size();
}

// The parameter names serve twice: their number is the number of words required, and they make up
// the usage message. `run` is a plain function pointer, so a lambda put here cannot capture
// anything.
struct Command {
  std::vector<std::string_view> parameters;
  void (*run)(Playtest& game, const Words& words, Json& answer);
};

const std::map<std::string, Command> kCommands = {
    {"wait", {{"SECONDS"}, [](Playtest& game, const Words& words, Json&) { game.Wait(words.Seconds(0)); }}},
    {"down", {{"X", "Y"}, [](Playtest& game, const Words& words, Json&) { game.Down(words.Point()); }}},
    {"move",
     {{"X", "Y", "SECONDS"},
      [](Playtest& game, const Words& words, Json&) { game.Move(words.Point(), words.Seconds(2)); }}},
    {"up", {{}, [](Playtest& game, const Words&, Json&) { game.Up(); }}},
    {"back", {{}, [](Playtest& game, const Words&, Json&) { game.Back(); }}},
    {"pause", {{}, [](Playtest& game, const Words&, Json&) { game.SetPaused(true); }}},
    {"resume", {{}, [](Playtest& game, const Words&, Json&) { game.SetPaused(false); }}},
    {"tilt",
     {{"X", "Y", "Z"},
      [](Playtest&, const Words& words, Json&) { InputFeed::Tilt(Vec3(words.Point(), words.Number(2))); }}},
    {"find", {{"TYPE"}, Find}},
    {"shot", {{"FILE"}, Shot}},
    {"stats", {{}, Stats}},
};

void Run(Playtest& game, std::string_view line, Json& answer) {
  std::istringstream stream{std::string(line)};
  // Stays empty for a blank line, which then fails as an unknown command.
  std::string name;
  stream >> name;
  // Splits at white space and knows no quotes, so a file name with a space counts as two words and
  // is refused by the count below.
  const Words words{{std::istream_iterator<std::string>(stream), {}}};

  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw BadCommand(fmt::format("there is no command \"{}\"", name));
  const auto& [parameters, run] = command->second;
  // Keeps every index the handlers use in range; a handler that reads another word needs another
  // parameter in the table.
  if (words.all.size() != parameters.size()) {
    std::string usage = "usage: " + name;
    for (const std::string_view parameter : parameters) usage.append(" ").append(parameter);
    throw BadCommand(usage);
  }
  run(game, words, answer);
}

}  // namespace

std::string RunCommand(Playtest& game, std::string_view line) {
  Json details = Json::object();
  try {
    Run(game, line, details);
  } catch (const BadCommand& error) {
    // Replaces the details as a whole, so nothing a handler added before it failed is left beside
    // the error.
    details = {{"error", error.what()}};
  }
  // Read after the command has run, so step, loading and time describe the state it led to, also
  // when it failed.
  const GameScene* step = SceneStepManager::GetCurrentScene();
  // Rounded to milliseconds: 12.34567 becomes 12.346.
  Json answer{{"time", std::round(Time::RealNow() * 1000) / 1000},
              {"step", EnumName(step ? step->GetSceneType() : SceneType::None)},
              {"loading", CustomLoader::IsLoading() || Levels::IsLoading()}};
  // Adds the details behind the three common fields; a detail with the same name as one of them
  // would overwrite it.
  answer.update(details);
  // An indent of -1 keeps the answer on one line, and the replace handler substitutes invalid
  // UTF-8 where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
