/*
 * Runs the two extras of the main menu: a prompt that asks for a rating after a number of visits,
 * and an advert for another game. The prompt keeps its countdown in a small text file and leads
 * the player through two questions in one box, with a stage telling which question an answer
 * belongs to. The advert goes through a chain of callbacks: the list is downloaded, the first
 * entry that fits is picked, its picture is fetched, and only then is it marked as seen and faded
 * in. Downloads can outlast the menu, so each callback checks a shared flag before it touches the
 * object. Files that are missing, too large or unreadable count as empty, and a failed write is
 * only logged.
 */
#include "games/TestGame/scenes/frontend/MenuExtras.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "Tandril/Callbacks.h"
#include "Tandril/Scene.h"
#include "Tandril/SceneElement.h"
#include "Tandril/Tandril.h"
#include "games/TestGame/scenes/frontend/FrontEndPopup.h"
#include "platform/display/Picture.h"
#include "platform/display/Screen.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"
#include "platform/net/Links.h"
#include "platform/widgets/TextButton.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto gameCode = "bv1";  // how the advert list names this game
// Small files only: the menu never waits on reading a large one.
constexpr std::uintmax_t counterLimit = 64;
constexpr std::uintmax_t seenLimit = 256 * 1024;

// Gives nothing for a missing file, a folder, an unreadable size or a size above the limit; a file
// of exactly the limit is still read. Callers cannot tell these cases apart and treat them alike.
std::optional<std::string> readSmall(const std::filesystem::path& file, std::uintmax_t limit) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > limit) return std::nullopt;
  return platform::readFile(file);
}

void put(const std::filesystem::path& file, const std::string& text) {
  if (!platform::writeFileAtomically(file, text)) platform::log::warn("could not write {}", file.string());
}

// A picture's name on the advert host: letters, digits, dots, dashes and
// underscores, and no way up or out of its folder.
bool plainFileName(const std::string& name) {
  // Barring a leading dot rules out "." and "..", and as a slash fails the test below, the name
  // stays a single step of the path: "ad-2.png" passes, "../ad.png" does not.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  // The characters are taken as unsigned because isalnum is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
  });
}

bool webLink(const std::string& link) {
  const auto scheme = platform::Links::scheme(link);
  // Turns away spaces and control characters, line breaks included, anywhere in the link, even
  // when its scheme is fine.
  const bool printable = std::none_of(link.begin(), link.end(), [](unsigned char c) { return c <= ' '; });
  return printable && scheme && (*scheme == "http" || *scheme == "https");
}

}  // namespace

// Rate prompt.

std::optional<int> RateCounter::parse(const std::string& text, bool& never) {
  // The flag is set on every call, so the caller can tell "no" from a text that cannot be read,
  // though both return nothing.
  never = text == "no";
  if (never) return std::nullopt;
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be the number: "12" gives 12, while "12x" or "12" with a line break after
  // it gives nothing, because reading stopped before the end.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

RatePrompt::RatePrompt(tandril::Tandril& tandril, std::filesystem::path counter)
    : tandril_(tandril), counter_(std::move(counter)) {}

RatePrompt::~RatePrompt() { popup_.reset(); }

void RatePrompt::visit() {
  std::error_code error;
  // The link itself is examined, not what it points to, so a link with no target counts as present
  // and no first counter is written over it.
  if (!std::filesystem::exists(std::filesystem::symlink_status(counter_, error))) {
    write(std::to_string(RateCounter::first));
  }
  const auto text = readSmall(counter_, counterLimit);
  if (!text) return;
  bool never = false;
  const auto left = RateCounter::parse(*text, never);
  if (never) return;
  // A counter that is neither a number nor "no" was not written by the game: the
  // count starts again rather than asking at once.
  const int visits = left.value_or(RateCounter::first);
  // A counter of 2 becomes 1, then 0, and the third visit asks. The file stays at 0 while the box
  // is open, so leaving the menu without finishing the questions brings the prompt back on the
  // next visit.
  if (visits > 0) {
    write(std::to_string(visits - 1));
  } else {
    open();
  }
}

void RatePrompt::open() {
  stage_ = Stage::Request;
  popup_ = std::make_shared<FrontEndPopup>(
      tandril_,
      PopupTexts{"FontEnd_EnjoyingGamePopup_Title", "FontEnd_EnjoyingGamePopup_Caption", "Ep1_Generic_Yes",
                 "Ep1_Generic_No", "Ep1_Generic_Later"},
      [this] { answer(1); }, [this] { answer(2); }, [this] { answer(3); });
}

// The same three buttons serve both questions. The first answer only changes the stage and the
// wording and returns early, keeping the box open; the second writes the counter and closes it.
void RatePrompt::answer(int button) {
  auto& cb = tandril_.callbacks();
  cb.Audio_PlaySFX("menuButton");
  switch (stage_) {
    case Stage::Request:
      if (button == 1) {
        stage_ = Stage::Happy;
        popup_->askNext("FontEnd_RateGamePopup_Title", "FontEnd_RateGamePopup_Caption");
      } else if (button == 2) {
        stage_ = Stage::Sad;
        popup_->askNext("FontEnd_ProvideFeedbackPopup_Title", "FontEnd_ProvideFeedbackPopup_Caption");
      }
      return;
    case Stage::Happy:
      // Someone who likes the game is asked again only after Later; yes and no both store "no" and
      // end the prompt for good. In the other branch below only yes ends it, while no and Later
      // both restart the count.
      write(button == 3 ? std::to_string(RateCounter::again) : "no");
      if (button == 1) cb.System_RequestAppRating();
      break;
    case Stage::Sad:
      write(button == 1 ? "no" : std::to_string(RateCounter::again));
      if (button == 1) {
        cb.System_SendEmail(cb.System_GetSetting("supportMail"),
                            "Problem with " + tandril_.localise("GameName"), "");
      }
      break;
  }
  close();
}

void RatePrompt::write(const std::string& text) const { put(counter_, text); }

void RatePrompt::close() { closePopup(tandril_, popup_); }

void RatePrompt::toFront() {
  if (popup_) popup_->toFront();
}

// Cross-promotion.

std::optional<AdvertEntry> AdvertEntry::firstToShow(const tandril::Value& config,
                                                    const nlohmann::json& seen) {
  // The record test comes first because value() throws on JSON that is no object. A missing
  // "active" gives null, which the list test then turns away.
  const nlohmann::json list = config.isRecord() ? config.toJson().value("active", nlohmann::json()) : nullptr;
  if (!list.is_array()) return std::nullopt;
  for (const auto& entry : list) {
    if (!entry.is_object()) continue;
    const auto id = entry.find("id");
    const auto image = entry.find("image");
    if (id == entry.end() || !id->is_string() || image == entry.end() || !image->is_string()) continue;
    if (seen.is_object() && seen.contains(id->get<std::string>())) continue;
    const auto blocked = entry.find("blockedGames");
    // Names this game must not advertise itself under: an entry whose list holds "bv1" is passed
    // over, and the search goes on with the next one.
    if (blocked != entry.end() && blocked->is_array() &&
        std::find(blocked->begin(), blocked->end(), gameCode) != blocked->end()) {
      continue;
    }
    if (!plainFileName(image->get<std::string>())) {
      platform::log::warn("skipped the advert {}: its picture is no plain file name", id->get<std::string>());
      continue;
    }
    AdvertEntry shown{id->get<std::string>(), image->get<std::string>(), {}, {}};
    if (const auto ids = entry.find("appIDs"); ids != entry.end())
      shown.appIDs = tandril::Value::fromJson(*ids);
    // An unusable link only leaves the field empty and the advert is still shown, whereas an
    // unusable picture name rules out the whole entry.
    if (const auto link = entry.find("link"); link != entry.end() && link->is_string() && webLink(*link)) {
      shown.link = link->get<std::string>();
    }
    return shown;
  }
  return std::nullopt;
}

CrossPromotion::CrossPromotion(tandril::Tandril& tandril, tandril::Scene& scene,
                               std::filesystem::path seenFile)
    : tandril_(tandril), scene_(scene), seenFile_(std::move(seenFile)) {}

// The flag falls first, so a download that finishes later leaves this object alone. The timer and
// the fade are cancelled as well, since their callbacks use members that are about to go.
CrossPromotion::~CrossPromotion() {
  *alive_ = false;
  tap_.reset();
  block_.reset();
  timer_.cancel();
  transition_.cancel();
  if (picture_) picture_->removeSelf();
}

tandril::SceneElement* CrossPromotion::closeControl() const { return scene_.getElement("closeAdvert"); }

void CrossPromotion::start() {
  // Hidden before the early returns, so that without an advert there is no close button on the
  // menu.
  if (auto* control = closeControl()) control->hide();
  auto& cb = tandril_.callbacks();
  host_ = cb.System_GetSetting("hosts/adverts");
  // No host, no request: the shipped settings leave it empty.
  if (host_.empty() || !cb.Network_CheckForConnection()) return;
  cb.Network_DownloadJSONData(host_ + "/adverts/config.json",
                              [this, alive = std::weak_ptr<bool>(alive_)](const tandril::Value& config) {
                                if (const auto on = alive.lock(); on && *on) configArrived(config);
                              });
}

nlohmann::json CrossPromotion::readSeen() const {
  const auto text = readSmall(seenFile_, seenLimit);
  // Parsing is told not to throw; broken text gives a discarded value, which is no object and so
  // ends as an empty record in which no advert has been seen.
  auto seen = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
  return seen.is_object() ? seen : nlohmann::json::object();
}

void CrossPromotion::configArrived(const tandril::Value& config) {
  const auto entry = AdvertEntry::firstToShow(config, readSeen());
  if (!entry) return;
  tandril_.callbacks().Network_DownloadImage(host_ + "/adverts/" + entry->image,
                                             [this, alive = std::weak_ptr<bool>(alive_),
                                              entry = *entry](std::shared_ptr<platform::Picture> picture) {
                                               const auto on = alive.lock();
                                               if (!on || !*on) {
                                                 // The menu was left: the picture that came for it goes too.
                                                 if (picture) picture->removeSelf();
                                                 return;
                                               }
                                               pictureArrived(entry, std::move(picture));
                                             });
}

void CrossPromotion::pictureArrived(const AdvertEntry& entry, std::shared_ptr<platform::Picture> picture) {
  if (!picture) return;
  if (picture_) {  // one advert a visit
    picture->removeSelf();
    return;
  }
  // The file is read again and one id added, so earlier ids are kept. This happens before the
  // fade, so an advert counts as seen even if the player leaves at once.
  nlohmann::json seen = readSeen();
  seen[entry.id] = true;
  put(seenFile_, seen.dump());

  picture_ = std::move(picture);
  const double width = platform::Screen::contentWidth * 0.75, height = platform::Screen::contentHeight * 0.75;
  const auto own = picture_->localBounds();
  // An empty picture would mean dividing by zero. Otherwise each side is scaled on its own to
  // three quarters of the screen: a width of 200 meant to fill 360 gets a scale of 1.8, whatever
  // the height needs.
  if (own.width() > 0 && own.height() > 0) {
    picture_->xScale = width / own.width();
    picture_->yScale = height / own.height();
  }
  picture_->x = platform::Screen::contentWidth / 2;
  picture_->y = platform::Screen::contentHeight / 2;
  picture_->alpha = 0;
  // Nothing under the advert is pressed through it.
  block_ = picture_->onTouch([](const platform::TouchEvent&) { return true; });
  // For the first 1.5 seconds touches are swallowed and neither tap nor close works. The fade ends
  // after one second, so the close button is already in its place when it appears.
  timer_ = tandril_.performWithDelay(Millis{1500}, [this, entry](const platform::TimerEvent&) {
    if (auto* control = closeControl()) control->show();
    tap_ = picture_->onTap([this, entry](const platform::TapEvent&) {
      tapped(entry);
      return true;
    });
  });
  scene_.getVisual().insert(picture_);
  transition_ =
      tandril_.transitionTo(picture_, {.alpha = 1},
                            {.time = Millis{500}, .delay = Millis{500}, .onComplete = [this, width, height] {
                               auto* control = closeControl();
                               if (!control || !control->getVisual()) return;
                               const auto box = control->getVisual()->localBounds();
                               // Puts the button at the picture's top right corner, a quarter of
                               // its own size inwards. With the picture at 240, a width of 360 and
                               // a button 40 wide, x is 240 + 180 - 10 = 410.
                               control->x = picture_->x + width / 2 - box.width() / 4;
                               control->y = picture_->y - height / 2 + box.height() / 4;
                               control->getVisual()->toFront();
                             }});
}

void CrossPromotion::tapped(const AdvertEntry& entry) {
  auto& cb = tandril_.callbacks();
  // The store ids win on a phone or tablet; elsewhere, or without ids, the link is used. With
  // neither, the tap just closes the advert.
  if (!entry.appIDs.isNil() && (cb.System_IsIOS() || cb.System_IsAndroid())) {
    cb.System_RequestAppStore(entry.appIDs);
  } else if (!entry.link.empty()) {
    cb.System_OpenUrl(entry.link);
  }
  close();
}

void CrossPromotion::close() {
  // Both are stopped before the picture is let go, because their callbacks use it without a check
  // and the timer would show the close button again. Calling this with no advert up merely hides
  // the button.
  timer_.cancel();
  transition_.cancel();
  tap_.reset();
  block_.reset();
  if (picture_) picture_->removeSelf();
  picture_.reset();
  if (auto* control = closeControl()) control->hide();
}

}  // namespace brimvale
