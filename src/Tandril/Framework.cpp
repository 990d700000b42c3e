/*
 * Builds the managers, the save boxes and the framework object in the order their dependencies
 * ask, and wires them together. Later parts are handed references or pointers to earlier ones,
 * which this object owns. Adapters turns the framework object's requests into calls on the
 * managers, while numberFlag lets the volumes follow the running game's flags. Destruction starts
 * with the framework object, while the managers still stand.
 */
#include "Tandril/Framework.h"

#include "Tandril/olnar/DataStoreBoxStorage.h"
#include "Tandril/olnar/SqliteBoxStorage.h"
#include "platform/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/files/Directories.h"
#include "platform/net/Links.h"
#include "wisket/Core.h"
#include "wisket/systems/Data.h"

namespace tandril {

// The framework object's neighbours, answered by the managers and the tables.
struct Framework::Adapters final : SoundEffects, ImageSheets, Strings {
  explicit Adapters(Framework& f) : framework(f) {}
  void playSFX(const std::string& name) override { framework.audio().playSFX(name); }
  std::optional<SheetData> getImageSheet(const std::string& name) override {
    // Repacks the manager's answer into the neighbour's type; a sheet that is not found stays an
    // empty answer.
    const auto info = framework.resources().getImageSheet(name);
    if (!info) return std::nullopt;
    return SheetData{info->sheet, info->width, info->height};
  }
  [[nodiscard]] std::optional<std::string> getString(std::string_view key) const override {
    return framework.lexora().getString(key);
  }
  bool setCurrentLanguage(std::string_view language) override {
    return framework.lexora().setCurrentLanguage(language);
  }
  Framework& framework;
};

Framework::Framework(const Services& services, platform::Widgets& widgets, const platform::Links& links,
                     GameDefinition game)
    : services_(services), widgets_(widgets), game_(std::move(game)) {
  using platform::Directory;
  const auto& dirs = services_.directories;
  // The parameter has been moved from, so the name must come from the member: "TestGame" gives
  // "games/TestGame".
  const std::string gameDirectory = "games/" + game_.name;
  // The link opener refers to links itself, so links has to outlive the core library made here.
  core_ = std::make_unique<wisket::Core>(
      wisket::CoreServices{
          services_.engine, services_.audio, services_.physics, dirs, services_.system, services_.preferences,
          [&links](const std::string& url) { return links.open(url); }, &services_.http, &services_.settings},
      wisket::Core::librarySystems());
  lexora_ = std::make_unique<Lexora>(dirs.root(Directory::Resources));
  // Read before the framework object, which starts the tables in English.
  lexora_->initiate();
  // The lambda looks the flag up when it is called. Until tandril_ is set near the end of this
  // constructor, it answers 0.8.
  audio_ = std::make_unique<AudioManager>(services_.audio, services_.engine.timers(), dirs,
                                          [this] { return numberFlag("Global_SFXVolume", 0.8); });
  audio_->observe(&services_.engine.observations());
  resources_ = std::make_unique<ResourceManager>(services_.engine.display(), dirs, *audio_, gameDirectory);
  music_ = std::make_unique<MusicManager>(*audio_, *resources_,
                                          [this] { return numberFlag("Global_MusicVolume", 0.3); });
  utils_ = std::make_unique<Utils>(dirs, services_.engine.display(), services_.engine.random());
  // The web build keeps its boxes in the core library's data store; elsewhere each
  // box is a file of its own in the documents folder.
  std::unique_ptr<BoxStorage> storage;
  // On the web a core without a data system also gives null, and the boxes then fall back to
  // files.
  auto* data = services_.system.platform() == "html5" ? core_->find<wisket::Data>() : nullptr;
  if (data) {
    storage = std::make_unique<DataStoreBoxStorage>(*data);
  } else {
    storage = std::make_unique<SqliteBoxStorage>(dirs.root(Directory::Documents));
  }
  // olnar_ is declared after core_ and so destroyed before it: the web data store outlives the
  // boxes that use it.
  olnar_ = std::make_unique<Olnar>(std::move(storage), services_.engine.clock());
  adapters_ = std::make_unique<Adapters>(*this);

  // One adapter fills three roles. The function beside it empties the resource manager before
  // loading, so the table can be read again from game_.
  Neighbours neighbours{adapters_.get(), adapters_.get(), adapters_.get(), [this] {
                          resources_->cleanUp();
                          resources_->init(ResourceTable::read(game_.resources, "the resource table"));
                        }};
  tandril_ = std::make_unique<Tandril>(
      FrameworkServices{services_}, game_.registry,
      [this](Tandril& t, const std::string& dir, const std::string& name) -> std::unique_ptr<GameInterface> {
        // The hook runs for each game made; without one the game starts with empty tables.
        return std::make_unique<Game>(t, *olnar_, dir, name, game_.data ? game_.data(*this) : GameData{});
      },
      game_.tables, neighbours);
  tandril_->callbacks().attach(CallServices{.device = &services_.system,
                                            .http = &services_.http,
                                            .settings = &services_.settings,
                                            .links = &links,
                                            .widgets = &widgets,
                                            .audio = audio_.get(),
                                            .music = music_.get(),
                                            .lexora = lexora_.get()});
}

// reset() empties tandril_ before it deletes the object, so a volume read during the teardown gets
// its fallback and not a flag of a dying game.
Framework::~Framework() {
  // The framework object goes first: its scenes and game call the managers as they go.
  tandril_.reset();
}

// Null without a current game, and also when that game is another kind of GameInterface.
Game* Framework::runningGame() { return dynamic_cast<Game*>(tandril_->getCurrentGame()); }

// The fallback covers three cases: no framework object yet, no current game, and whatever asNumber
// answers with it.
double Framework::numberFlag(const std::string& name, double fallback) {
  const auto* game = tandril_ ? tandril_->getCurrentGame() : nullptr;
  if (!game) return fallback;
  return game->getFlag(name).asNumber(fallback);
}

}  // namespace tandril
