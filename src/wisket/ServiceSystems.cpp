/*
 * Registers one factory per service system under the system's own static name, and leaves the
 * building to the root object. When a factory runs, it gathers what its system needs from the
 * core: other systems through find(), plug-ins by name, and settings, folders or audio from the
 * core's services. Because these lookups happen at build time, a system that another one needs
 * must already be built by then. A missing plug-in or Data system is passed on as a null pointer,
 * while a missing Utils system stops the build with an exception.
 */
#include "wisket/ServiceSystems.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/files/Directories.h"
#include "platform/net/Settings.h"
#include "wisket/systems/AdvertNetwork.h"
#include "wisket/systems/Adverts.h"
#include "wisket/systems/Analytics.h"
#include "wisket/systems/Audio.h"
#include "wisket/systems/Battery.h"
#include "wisket/systems/Colour.h"
#include "wisket/systems/Config.h"
#include "wisket/systems/Data.h"
#include "wisket/systems/Encryption.h"
#include "wisket/systems/File.h"
#include "wisket/systems/GPGS.h"
#include "wisket/systems/GameCentre.h"
#include "wisket/systems/GameNetwork.h"
#include "wisket/systems/Identifiers.h"
#include "wisket/systems/Language.h"
#include "wisket/systems/Music.h"
#include "wisket/systems/Network.h"
#include "wisket/systems/Registries.h"
#include "wisket/systems/Sharing.h"
#include "wisket/systems/Sound.h"
#include "wisket/systems/Steam.h"
#include "wisket/systems/System.h"
#include "wisket/systems/Utils.h"
#include "wisket/systems/Zip.h"

namespace wisket {

namespace {

// The first system built: the ones that read files stand on it.
const Utils& utilsOf(const Core& core) {
  // Config, File, Instagram and Language are built from a reference, which cannot be null, so a
  // wrong build order shows here at once and not later inside one of them.
  const auto* utils = core.find<Utils>();
  if (!utils) throw std::runtime_error("the utils system is missing");
  return *utils;
}

// Without a settings object the text is empty, so the systems that take a host name are still
// built.
std::string setting(const CoreServices& s, std::string_view path) {
  return s.settings ? s.settings->text(path) : "";
}

// Null when no plug-in goes by that name. The set holds plain pointers and does not own the
// plug-ins, so they must outlive the systems that are given them.
Plugin* plugin(const Core& core, std::string_view name) { return core.services().plugins.find(name); }

// T is named by the caller and Make is deduced. The inner function keeps its own copy of make, as
// it runs after this call has returned, and it fetches the services from the core it is handed at
// that time.
template <class T, class Make>
void add(SystemModules& modules, Make make) {
  modules.add(std::string(T::name), [make](Core& core) { return make(core, core.services()); });
}

}  // namespace

// The order of the calls below is only that of registration. What counts for the lookups inside
// the factories is the order in which the root object runs them.
void addServiceSystems(SystemModules& modules) {
  using platform::Directory;
  add<Achievements>(modules,
                    [](Core& core, auto&) { return makeSystem<Achievements>(core, core.find<Data>()); });
  // With no such plug-in registered, find() reaches the end of its map, plugin() returns null and
  // AdID is built with that null; nothing throws here.
  add<AdID>(modules,
            [](Core& core, auto&) { return makeSystem<AdID>(plugin(core, PluginSet::advertisingId)); });
  add<Adverts>(modules, [](Core& core, auto&) { return makeSystem<Adverts>(core); });
  // The two plug-ins are looked up separately, so either one may be null while the other is
  // present.
  add<Analytics>(modules, [](Core& core, auto&) {
    return makeSystem<Analytics>(plugin(core, PluginSet::flurry), plugin(core, PluginSet::googleAnalytics));
  });
  add<Audio>(modules, [](Core& core, auto& s) { return makeSystem<Audio>(s.audio, core.find<Data>()); });
  add<Battery>(modules,
               [](Core& core, auto&) { return makeSystem<Battery>(plugin(core, PluginSet::battery)); });
  add<Cloud>(modules, [](Core&, auto&) { return makeSystem<Cloud>(); });
  add<Collision>(modules,
                 [](Core& core, auto&) { return makeSystem<Collision>(plugin(core, PluginSet::collision)); });
  add<Colour>(modules, [](Core& core, auto&) { return makeSystem<Colour>(core); });
  add<Config>(modules, [](Core& core, auto&) { return makeSystem<Config>(utilsOf(core)); });
  add<Encryption>(modules, [](Core&, auto&) { return makeSystem<Encryption>(); });
  add<Facebook>(modules, [](Core&, auto&) { return makeSystem<Facebook>(); });
  add<File>(modules, [](Core& core, auto&) { return makeSystem<File>(utilsOf(core)); });
  add<Font>(modules, [](Core&, auto&) { return makeSystem<Font>(); });
  add<GameNetwork>(modules, [](Core& core, auto&) { return makeSystem<GameNetwork>(core); });
  add<Instagram>(modules, [](Core& core, auto& s) {
    return makeSystem<Instagram>(s.http, setting(s, "hosts/instagram"), s.directories.folders(),
                                 utilsOf(core));
  });
  add<Language>(modules, [](Core& core, auto&) { return makeSystem<Language>(utilsOf(core)); });
  add<Leaderboards>(modules, [](Core& core, auto&) { return makeSystem<Leaderboards>(core); });
  add<Music>(modules, [](Core& core, auto& s) {
    return makeSystem<Music>(s.audio, s.directories.folders(), core.find<Data>());
  });
  // The host is read once, when the system is built.
  add<Network>(modules,
               [](Core&, auto& s) { return makeSystem<Network>(setting(s, "hosts/connectionCheck")); });
  add<Sound>(modules, [](Core& core, auto& s) {
    return makeSystem<Sound>(s.audio, s.directories.folders(), core.find<Data>());
  });
  add<Social>(modules, [](Core& core, auto&) { return makeSystem<Social>(plugin(core, PluginSet::social)); });
  add<Steam>(modules, [](Core& core, auto&) {
    // Only a StorePlugin can draw pictures, and the set stores plain Plugin pointers, hence the
    // cast. The result is null both when nothing is registered under the name and when the plug-in
    // found there is of another kind.
    return makeSystem<Steam>(dynamic_cast<StorePlugin*>(plugin(core, PluginSet::store)), core.find<Data>());
  });
  add<Twitter>(modules, [](Core&, auto&) { return makeSystem<Twitter>(); });
  // UDID and UUID are two systems over the same plug-in.
  add<UDID>(modules, [](Core& core, auto&) { return makeSystem<UDID>(plugin(core, PluginSet::openUdid)); });
  add<UUID>(modules, [](Core& core, auto&) { return makeSystem<UUID>(plugin(core, PluginSet::openUdid)); });
  add<Zip>(modules, [](Core&, auto& s) { return makeSystem<Zip>(s.directories.folders()); });

  // The platforms' own, which the root object builds where they belong.
  add<GameCentre>(modules, [](Core& core, auto&) {
    return makeSystem<GameCentre>(core, plugin(core, PluginSet::gameCentre));
  });
  add<GameCircle>(modules, [](Core&, auto&) { return makeSystem<GameCircle>(); });
  add<GPGS>(modules,
            [](Core& core, auto&) { return makeSystem<GPGS>(plugin(core, PluginSet::gameServices)); });
  add<Admob>(modules, [](Core& core, auto& s) {
    // The plug-in is looked up by the system's own name, so the name it is registered under in the
    // set must match Admob::name exactly.
    return makeSystem<Admob>(s.engine, core.find<System>(), plugin(core, Admob::name));
  });
}

}  // namespace wisket
