/*
 * Holds the demo's document and the game's runtime data as texts, and passes each edit on at once,
 * to the loopback server or to the overlay folder. Edits add up, as each works on the text that
 * the last one left.
 */
#include "playthrough/demo_backend.h"

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "platform/folders.h"

namespace {

constexpr std::string_view kDemoServer = "http://127.0.0.1:8000/";

std::string Example(const std::string& path) { return Folders::Assets() + "/../examples/" + path; }

// Fails the test when `from` is missing, so an edit that no longer fits the files does not pass
// unnoticed.
void Edit(std::string& text, std::string_view from, std::string_view to) {
  ASSERT_THAT(text, testing::HasSubstr(std::string(from)));
  text = ReplaceAll(text, from, to);
}

}  // namespace

DemoBackend::DemoBackend(const TemporaryFolder& resources)
    : resources(resources),
      document(ReplaceAll(Files::Read(Example("backend/config.json")).value(), kDemoServer, "/")),
      runtimeData(Files::Read(Folders::Assets() + "/resources/KivoBaseRuntimeData.json").value()) {
  EditRuntimeData(R"("primaryEnabled": false)", R"("primaryEnabled": true)");
}

void DemoBackend::Serve() {
  server.ServeFolder(Example("backend"));
  // An empty `from` edits nothing, but still serves the document with this server's addresses.
  EditDocument("", "");
  EditRuntimeData(R"("killOutgoingTraffic": true)", R"("killOutgoingTraffic": false)");
  const std::string settings = Files::Read(Example("overlay/ServiceSettings.json")).value();
  resources.Write("ServiceSettings.json", ReplaceAll(settings, kDemoServer, server.Url("/")));
}

void DemoBackend::EditDocument(std::string_view from, std::string_view to) {
  if (!from.empty()) Edit(document, from, to);
  // The quote in the pattern limits the change to slashes that begin a string.
  server.Serve("/config.json", {.body = ReplaceAll(document, "\"/", "\"" + server.Url("/"))});
}

void DemoBackend::EditRuntimeData(std::string_view from, std::string_view to) {
  Edit(runtimeData, from, to);
  resources.Write("KivoBaseRuntimeData.json", runtimeData);
}
