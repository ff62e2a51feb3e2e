/*
 * Loads atlas textures by name and shares each one among the materials that ask for it. Load goes
 * through Join, which attaches the material to a known atlas or starts a new load: first from the
 * resources, at once, and failing that from a streaming file, whose result comes later through
 * HandleRequestDone. Both ways end in CompleteLoad, which serves the waiting users. The list of
 * atlases is the shared state, and since callbacks may change it or an atlas's users, the code
 * that runs them loops over copies.
 */
#include "toolkit/media/atlas/binary_atlas_loader.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "framework/deploy/build_checker.h"
#include "platform/device.h"
#include "toolkit/media/atlas/binary_atlas_loader_static_listener.h"
#include "toolkit/media/atlas/binary_atlas_request_monitor.h"
#include "toolkit/media/atlas/streaming_request.h"

namespace {

using Clock = std::chrono::steady_clock;

Ref<BinaryAtlasLoaderStaticListener> listener;

float SecondsSince(Clock::time_point start) {
  return std::chrono::duration<float>(Clock::now() - start).count();
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool IsAmazonBuildOnForeignDevice() {
  return Kivo::Deploy::Runtime::BuildChecker::GetPlatform() == Kivo::Deploy::Platforms::Amazon &&
         !Contains(Device::model, "amazon") && !Contains(Device::model, "kindle");
}

}  // namespace

struct BinaryAtlasLoader::User {
  // Weak, so that the loader doesn't keep a material alive that nobody else uses.
  std::weak_ptr<Material> material;
  AtlasLoadHandler callback;
};

// One atlas, listed from before its load starts until it is unloaded. While the streaming file is
// on its way, request is set and texture is null.
struct BinaryAtlasLoader::AtlasData {
  std::string name;
  bool permanent = false;
  bool readable = false;
  bool isReloading = false;
  std::vector<User> users;
  std::shared_ptr<Texture> texture;  // none while it loads
  std::shared_ptr<StreamingRequest> request;
  Clock::time_point requestStartTime;
  Ref<BinaryAtlasRequestMonitor> requestMonitor;
};

void BinaryAtlasLoader::Load(const std::shared_ptr<Material>& material, const std::string& name,
                             bool permanent, bool readable, AtlasLoadHandler callback) {
  Join({.name = name, .permanent = permanent, .readable = readable}, {material, std::move(callback)});
}

void BinaryAtlasLoader::Join(const AtlasData& wanted, const User& user) {
  Log::Info(">>>>>> Load start{}", wanted.name);
  CheckListener();
  // The atlas keeps the flags of its first request; permanent and readable of a later one have no
  // effect. If the texture is still loading, the new user waits for CompleteLoad.
  if (const auto atlas = GetExistingData(wanted.name)) {
    std::erase_if(atlas->users, [](const User& earlier) { return earlier.material.expired(); });
    atlas->users.push_back(user);
    if (atlas->texture) Serve(*atlas, user);
    return;
  }

  const auto atlas = std::make_shared<AtlasData>(wanted);
  atlas->users = {user};
  // Listed before loading, so that a callback asking for the same name finds this entry and
  // doesn't start a second load. The local pointer keeps the data alive even if a callback unloads
  // the atlas.
  atlases.push_back(atlas);
  try {
    LoadFromPath(*atlas);
  } catch (const ContentError& error) {
    Log::Error("BinaryAtlasLoader: Couldn't load atlas {}: {}", atlas->name, error.what());
  }
}

void BinaryAtlasLoader::ReadAhead(const std::string& name) {
  if (!GetExistingData(name)) Texture::ReadAhead("binaryatlases/" + name);
}

std::shared_ptr<BinaryAtlasLoader::AtlasData> BinaryAtlasLoader::GetExistingData(const std::string& name) {
  const auto found = std::ranges::find(atlases, name, &AtlasData::name);
  return found == atlases.end() ? nullptr : *found;
}

void BinaryAtlasLoader::LoadFromPath(AtlasData& atlas) {
  const std::string path = "binaryatlases/" + atlas.name;
  Log::Info("BinaryAtlasLoader.LoadFromPath: Trying to load from {}", path);
  const auto start = Clock::now();
  auto texture = Texture::Load(path);
  const auto bytes = texture ? std::nullopt : Resources::ReadBytes(path + ".bytes");
  Log::Info("BinaryAtlasLoader.LoadFromPath: Load took {:.4f}s", SecondsSince(start));

  // The load isn't finished on return here; the users stay in the list until the file arrives.
  if (!texture && !bytes) return LoadStreamingAsset(atlas);
  if (texture && atlas.readable && !texture->IsReadable()) {
    atlas.readable = false;
    Log::Info(
        "BinaryAtlasLoader.BuildTexture(editor): Requested to load as readable texture but read/write not "
        "set in editor, treating as non-readable");
  }
  CompleteLoad(atlas, texture ? std::move(texture) : BuildTexture(atlas, *bytes));
}

void BinaryAtlasLoader::LoadStreamingAsset(AtlasData& atlas) {
  Log::Info("BinaryAtlasLoader: {} is not among the resources, trying its streaming file", atlas.name);
  atlas.request = std::make_shared<StreamingRequest>(fmt::format("binaryatlases/{}.bytes", atlas.name));
  atlas.requestStartTime = Clock::now();
  Log::Info("BinaryAtlasLoader.LoadStreamingAsset: Trying to load from {}", atlas.request->Url());
  atlas.requestMonitor = &Scene::Create("BinaryAtlasRequestMonitor").Add<BinaryAtlasRequestMonitor>();
  atlas.requestMonitor->Monitor(atlas.request, HandleRequestDone);
}

void BinaryAtlasLoader::HandleRequestDone(const StreamingRequest& request) {
  // The copy keeps the loop valid and the atlas alive while callbacks load or unload.
  for (const auto snapshot = atlases; const auto& atlas : snapshot) {
    // Matching by request ignores the late result of an atlas that was unloaded meanwhile, even if
    // the same name is loading again.
    if (atlas->request.get() != &request) continue;
    Log::Info("BinaryAtlasLoader: {} arrived after {:.4f}s", atlas->name,
              SecondsSince(atlas->requestStartTime));
    const TextureOptions options{.readable = atlas->readable};
    atlas->request = nullptr;  // or its copy of the pixels would stay in memory
    CompleteLoad(*atlas, std::make_shared<Texture>(*request.Outcome().image, options));
  }
}

std::shared_ptr<Texture> BinaryAtlasLoader::BuildTexture(const AtlasData& atlas, const std::string& bytes) {
  const auto start = Clock::now();
  auto image = Image::Decode(bytes);
  // Caught in Join, which logs it; the callbacks are not called then.
  if (!image) throw ContentError("the file is not a PNG or JPEG picture");
  Log::Info("BinaryAtlasLoader.BuildTexture: Decompressing took {:.4f}s", SecondsSince(start));
  const TextureOptions options{.readable = atlas.readable || IsAmazonBuildOnForeignDevice()};
  return std::make_shared<Texture>(std::move(*image), options);
}

void BinaryAtlasLoader::CompleteLoad(AtlasData& atlas, std::shared_ptr<Texture> texture) {
  atlas.texture = std::move(texture);
  // A user who joins from a callback is served by Join itself and is not in this copy, so nobody
  // is served twice.
  for (const auto users = atlas.users; const User& user : users) {
    // Tested for each user, because a callback may unload the atlas, which clears the texture.
    if (atlas.texture) Serve(atlas, user);
  }
  Resources::UnloadUnused();
}

void BinaryAtlasLoader::Serve(const AtlasData& atlas, const User& user) {
  const auto material = user.material.lock();
  if (!material) return;
  // Set before the callback, so that the callback finds the material ready.
  material->SetMainTexture(atlas.texture);
  if (user.callback) user.callback(*material, atlas.name, atlas.isReloading);
}

void BinaryAtlasLoader::UnloadForMaterial(const Material& material) {
  // An expired user locks to null and so can't match.
  const auto isIt = [&](const User& user) { return user.material.lock().get() == &material; };
  // The whole atlas goes, so other materials that share it lose their texture too.
  UnloadWhere([&](const AtlasData& atlas) { return std::ranges::any_of(atlas.users, isIt); });
}

void BinaryAtlasLoader::UnloadForTexture(const Texture& texture) {
  UnloadWhere([gone = &texture](const AtlasData& atlas) { return atlas.texture.get() == gone; });
}

void BinaryAtlasLoader::UnloadAtlases(bool alsoPermanent) {
  UnloadWhere([&](const AtlasData& atlas) { return alsoPermanent || !atlas.permanent; });
  Resources::UnloadUnused();
}

void BinaryAtlasLoader::UnloadWhere(const std::function<bool(const AtlasData&)>& chosen) {
  for (auto& atlas : atlases) {
    // The entry is emptied, not erased, so the loop stays valid; the temporary pointer holds the
    // data until UnloadAtlas is done. Until the erase below, the list has null entries and must
    // not be searched by name.
    if (chosen(*atlas)) UnloadAtlas(*std::exchange(atlas, nullptr));
  }
  std::erase(atlases, nullptr);
}

void BinaryAtlasLoader::UnloadAtlas(AtlasData& atlas) {
  for (const User& user : atlas.users) {
    if (const auto material = user.material.lock()) material->SetMainTexture(nullptr);
  }
  // An atlas may be unloaded while its file is still on the way, so the monitor has to go as well.
  if (atlas.requestMonitor) atlas.requestMonitor->Dispose();
  // Cleared explicitly, as a CompleteLoad in progress may still hold this atlas and checks the
  // texture before serving the next user.
  atlas.texture = nullptr;
}

void BinaryAtlasLoader::CheckListener() {
  if (listener) return;
  listener = &Scene::Create("BinaryAtlasLoaderStaticListener").Add<BinaryAtlasLoaderStaticListener>();
  listener->Destroyed.Subscribe(&OnListenerDestroy);
  listener->Paused.Subscribe(&HandlePause);
  listener->Quitting.Subscribe(&HandleQuit);
}

void BinaryAtlasLoader::HandlePause(bool paused) {
  if (!Device::IsAndroid() && !Application::isEditor) return;
  Log::Info("BinaryAtlasLoader: The device is {}", Device::model);
  if (Contains(ToLower(Device::model), "kindle")) return Log::Info("Kindle devices are not reloaded");
  if (paused) return;

  // Unloading empties the list but leaves names, flags and users in the data, and this copy keeps
  // them for the reload.
  const auto before = atlases;
  UnloadAtlases(true);
  for (const auto& old : before) {
    const AtlasData wanted{old->name, old->permanent, old->readable, /*isReloading=*/true};
    // The first user starts the load and the others attach to it: three users of one atlas cause
    // one load. The callbacks are told that it is a reload.
    for (const User& user : old->users) Join(wanted, user);
  }
}
