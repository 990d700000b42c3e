/*
 * Runs the prototype's world from construction to a delayed release. The constructor starts
 * physics and fills one group with the figure, the HUD and the walls; after that `update` drives
 * the figure each time it is called. Bodies and zones carry the name of their area, and clearing
 * takes just those that match `areaName`. `cleanUp` switches things off and leaves the removal to
 * a timer, or to the destructor if that comes first.
 */
#include "games/TestGame/scenes/episode1/tvRoom/ipad/RetroGame.h"

#include "Tandril/Callbacks.h"
#include "Tandril/Tandril.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Picture.h"
#include "platform/files/Directories.h"
#include "platform/physics/Physics.h"

namespace brimvale::retro {

namespace {

using namespace std::chrono_literals;

constexpr double wall = 10;
constexpr double width = 480;
constexpr double height = 320;
// The tablet's taller screen shows more above and below the content area.
constexpr double iPadMargin = 20;
constexpr auto releaseDelay = 10ms;
constexpr auto fadeTime = 500ms;
constexpr auto fakeFile = "previousSceneFAKE.jpg";

}  // namespace

RetroGame::RetroGame(tandril::Framework& framework)
    : framework_(framework),
      group_(framework.tandril().engine().display().newGroup()),
      messages_(framework, {.folder = "scenes/episode1/tvRoom/ipad/",
                            .sounds = false,
                            .shifted = false,
                            .exitOnWholeBanner = false,
                            .arrowBesideBand = true,
                            .hold =
                                [this] {
                                  // The message boxes can outlive a destroyed figure, hence the
                                  // test. The course is dropped as well as movement disabled,
                                  // because the figure's update follows a course without asking
                                  // whether it may move.
                                  if (!player_) return;
                                  player_->stopMoving();
                                  player_->disableMovement();
                                },
                            .carryOn =
                                [this] {
                                  if (player_) player_->enableMovement();
                                },
                            .leave = [this] { framework_.callbacks().Core_PreviousScreen(); },
                            .mayLeave = [this] { return framework_.tandril().inputOpen(); }}) {
  tandril::Tandril& t = framework_.tandril();
  if (platform::Physics* physics = t.services().physics) {
    physics->start();
    physics->setGravity(0, 0);
  }
  // The figure comes before the HUD, which takes it by reference.
  createPlayer();
  hud_ = std::make_unique<GameHud>(*group_, *player_);
  createLevelBorders();
  t.setTransitionMethod(true, true);
}

RetroGame::~RetroGame() {
  // Covers a game destroyed before its delayed release has run; the timer then finds `life_`
  // expired and leaves the game alone.
  if (running_) release();
}

RetroPlayer& RetroGame::createPlayer() {
  // The old figure's pictures are removed by a timer that holds them itself, so the object can be
  // replaced straight away.
  if (player_) player_->cleanUp();
  player_ = std::make_unique<RetroPlayer>(framework_, *group_, this);
  return *player_;
}

void RetroGame::destroyPlayer() {
  if (!player_) return;
  player_->cleanUp();
  player_.reset();
}

bool RetroGame::isIPad() const { return framework_.tandril().services().system.model() == "iPad"; }

void RetroGame::createLevelBorders() {
  platform::Display& display = framework_.tandril().engine().display();
  platform::Physics* physics = framework_.tandril().services().physics;
  const double margin = isIPad() ? iPadMargin : 0;
  const auto make = [&](double w, double h, double x, double y) {
    auto rect = display.newRect(w, h, group_.get());
    rect->x = x;
    rect->y = y;
    rect->isVisible = false;
    // The walls work without physics too, as invisible shapes that stop nothing.
    if (physics) physics->addBody(rect, {.type = platform::BodyType::Static});
    return rect;
  };
  // Positions are centres. The top wall sits at y = 10 / 2 - 0 = 5, or at 5 - 20 = -15 on an iPad;
  // the bottom one at 320 - 5 = 315, or 335 there.
  topWall_ = make(width, wall, width / 2, wall / 2 - margin);
  bottomWall_ = make(width, wall, width / 2, height - wall / 2 + margin);
  leftWall_ = make(wall, height, wall / 2, height / 2);
  rightWall_ = make(wall, height, width - wall / 2, height / 2);
}

void RetroGame::addPhysicsObject(double x, double y, double w, double h, std::optional<double> rotation,
                                 const std::string& name) {
  // After the release the group is off the screen, so a late call adds nothing.
  if (!running_) return;
  auto rect = framework_.tandril().engine().display().newRect(w, h, group_.get());
  rect->x = x;
  rect->y = y;
  rect->rotation = rotation.value_or(0);
  rect->isVisible = false;
  rect->name = name;
  if (platform::Physics* physics = framework_.tandril().services().physics) {
    physics->addBody(rect, {.type = platform::BodyType::Static});
  }
  physics_.push_back(std::move(rect));
}

void RetroGame::clearPhysics() {
  // Matches on the current name, so an area has to be cleared before `areaName` changes to the
  // next one. Bodies with another name stay.
  std::erase_if(physics_, [this](const std::shared_ptr<platform::RectShape>& rect) {
    if (rect->name != areaName) return false;
    rect->removeSelf();
    return true;
  });
}

void RetroGame::addZone(RetroZone zone) {
  if (player_) player_->addZone(std::move(zone));
}

void RetroGame::clearZones() {
  if (player_) player_->clearZones(areaName);
}

void RetroGame::clearArea() {
  clearPhysics();
  clearZones();
}

void RetroGame::update() {
  if (!running_) return;
  // The group is raised first, so that the figure, which raises itself in its own update, still
  // ends up in front.
  group_->toFront();
  if (player_) player_->update();
  if (hud_) hud_->update();
}

void RetroGame::fakeExitTransition(const platform::DisplayObject& object) {
  tandril::Tandril& t = framework_.tandril();
  const std::filesystem::path file = t.services().directories.path(fakeFile, platform::Directory::Documents);
  // With no picture saved there is nothing to fade, and the change of screen simply shows.
  if (!t.engine().display().save(object, file)) return;
  const bool iPad = isIPad();
  // 360 is the content height of 320 with the margin of 20 added above and below.
  auto image = t.engine().display().newImage(file, width, iPad ? 360 : height);
  image->x = width / 2;
  image->y = height / 2 + (iPad ? 1 : 0);
  // The callback holds the image and the path until the fade is over. Failure to delete the file
  // is ignored.
  t.transitionTo(image, {.alpha = 0}, {.time = fadeTime, .onComplete = [image, file] {
                                         image->removeSelf();
                                         std::error_code ignored;
                                         std::filesystem::remove(file, ignored);
                                       }});
  // The picture was just added on top, so the HUD has to be raised over it again.
  framework_.callbacks().HUD_ToFront();
}

void RetroGame::cleanUp() {
  if (player_) player_->disable();
  if (hud_) hud_->disable();
  messages_.clear();
  // `running_` stays true until the release. The timer checks both that the game still exists and
  // that nothing has released it meanwhile, so a repeated `cleanUp` releases once.
  framework_.tandril().performWithDelay(
      releaseDelay,
      [this, life = std::weak_ptr<int>(life_)](const platform::TimerEvent&) {
        if (!life.expired() && running_) release();
      },
      1, tandril::Owned::No);
}

void RetroGame::release() {
  // Has to come while the figure still exists, because the zones are held by the figure and
  // cleared through it.
  clearArea();
  if (player_) player_->cleanUp();
  if (hud_) hud_->cleanUp();
  group_->removeSelf();
  running_ = false;
  player_.reset();
  hud_.reset();
  // Cleared a second time, for a box opened between `cleanUp` and this point.
  messages_.clear();
}

}  // namespace brimvale::retro
