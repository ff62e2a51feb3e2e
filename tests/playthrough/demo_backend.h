#pragma once

#include <string>
#include <string_view>

#include "support/loopback_server.h"
#include "support/temporary_folder.h"

/// The resources that point the game at the demo backend of examples/, and a loopback server that serves
/// it. Until `Serve` the game stays offline, as shipped, but with analytics on, whose records tell how
/// each showing of the parental gate ended.
class DemoBackend {
 public:
  /// `resources` is the overlay folder, whose "KivoBaseRuntimeData.json" and "ServiceSettings.json" this
  /// writes.
  explicit DemoBackend(const TemporaryFolder& resources);

  /// Serves the demo backend and points the game at it.
  void Serve();
  /// Changes the served document, in which addresses begin with "/".
  void EditDocument(std::string_view from, std::string_view to);
  void EditRuntimeData(std::string_view from, std::string_view to);

  LoopbackServer server;

 private:
  const TemporaryFolder& resources;
  std::string document, runtimeData;
};
