// The reception terminal through typing: the login and its mistakes, the menus and
// their six records, the door it releases and locks, and what it keeps between
// visits.
#include <gtest/gtest.h>

#include "games/TestGame/EpisodeSession.h"
#include "harness/Pictures.h"

namespace {

using episode::contains;
using episode::Session;

constexpr auto terminalKey = "Ep1_Reception_Desk_Computer";
constexpr auto door = "Ep1_Reception_ElectronicDoor_Unlocked";

struct Terminal : ::testing::Test {
  void SetUp() override {
    s.newGame();
    enter();
  }
  void enter() {
    s.run(std::string("jump ") + terminalKey);
    s.wait(800);
    s.state();
  }
  // Types into the field on screen, giving it the keyboard first when it has lost it.
  nlohmann::ordered_json answer(const std::string& text) {
    const auto field = s.state()["field"];
    if (!field.is_null()) {
      s.run("tap " + std::to_string(field[0].get<double>()) + " " + std::to_string(field[1].get<double>()));
    }
    s.run("type " + text);
    s.run("key enter");
    s.wait(100);
    return s.state();
  }
  void login() {
    answer("qzpwent");
    answer("h0ldg4te");
  }
  bool shows(const std::string& text) { return contains(s.state()["texts"], text); }
  // The prompts on the console: one prefix line per area.
  int areas() {
    const auto now = s.state();
    int n = 0;
    for (const auto& t : now["texts"]) n += t == ">" ? 1 : 0;
    return n;
  }

  harness::TempDir saves;
  Session s{saves};
};

TEST_F(Terminal, TheUserNameIsTheDirectorsInAnyCaseAndNothingMore) {
  EXPECT_TRUE(shows("BRIMVALE HOUSE - RECEPTION TERMINAL. USER NAME:"));
  EXPECT_FALSE(s.state()["field"].is_null());
  const struct {
    const char* typed;
    bool accepted;
  } names[] = {
      {"went", false}, {" qzpwent", false}, {"qzpwent ", false}, {"qzp went", false}, {"QZPWENT", true}};
  for (const auto& n : names) {
    SCOPED_TRACE(n.typed);
    const auto after = answer(n.typed);
    EXPECT_EQ(contains(after["sounds"], "genericPuzzleComplete"), n.accepted);
    EXPECT_EQ(contains(after["sounds"], "receptionPasswordIncorrect"), !n.accepted);
    EXPECT_EQ(contains(after["texts"], "PASSWORD:"), n.accepted);
    if (!n.accepted) {
      EXPECT_TRUE(contains(after["texts"], "NO SUCH USER. USER NAME:"));
    }
    // Echoed as typed, as far as the field keeps it.
    EXPECT_TRUE(contains(after["texts"], n.typed));
  }
  // Mixed case is as good as capitals, once back at the prompt.
  enter();
  EXPECT_TRUE(contains(answer("QzPwEnT")["texts"], "PASSWORD:"));
}

TEST_F(Terminal, EitherPasswordInAnyCaseLogsInAndShowsAsStars) {
  const struct {
    const char* typed;
    bool accepted;
  } passwords[] = {
      {"holdgate", false}, {"h0ldg4te ", false}, {"h0ldg4", false}, {"HOLDG4TE", true}, {"H0LDG4TE", true}};
  for (const auto& p : passwords) {
    SCOPED_TRACE(p.typed);
    enter();
    answer("qzpwent");
    const auto after = answer(p.typed);
    EXPECT_TRUE(contains(after["texts"], std::string(std::string(p.typed).size(), '*')));
    EXPECT_FALSE(contains(after["texts"], p.typed));
    EXPECT_EQ(contains(after["texts"], "WELCOME BACK, DOCTOR. CHOOSE A NUMBER:"), p.accepted);
    EXPECT_EQ(contains(after["texts"], "WRONG PASSWORD. PASSWORD:"), !p.accepted);
    EXPECT_EQ(after["flags"].contains("Ep1_Reception_ComputerAccessed"), p.accepted);
  }
}

TEST_F(Terminal, TypedTextIsEchoedAsTypedNotLookedUp) {
  // A text key of the game typed as a name is only those letters on the console.
  const auto after = answer("Ep1_Reception_Computer_PasswordPrompt");
  EXPECT_TRUE(contains(after["texts"], "Ep1_Reception_Computer_PasswordPrompt"));
  EXPECT_FALSE(contains(after["texts"], "PASSWORD:"));
}

TEST_F(Terminal, MenusTakeOnlyTheirNumbersAndEveryRecordReads) {
  login();
  EXPECT_EQ(areas(), 2) << "the answered login and the menu";
  for (const char* wrong : {"12", "0", "5"}) {
    SCOPED_TRACE(wrong);
    const auto after = answer(wrong);
    EXPECT_TRUE(contains(after["texts"], "1  PATIENT RECORDS"));
    EXPECT_FALSE(contains(after["texts"], wrong)) << "the field is cleared";
    EXPECT_TRUE(after["sounds"].empty());
  }
  // Letters never reach a number field.
  EXPECT_TRUE(contains(answer("a")["texts"], "1  PATIENT RECORDS"));

  const struct {
    const char* menu;
    const char* number;
    const char* firstLine;
    const char* lastLine;
  } records[] = {
      {"1", "1", "NAME:      WITHHELD. SUBJECT NINE.", "NOTE:      HE WRITES ON THE WALLS. LET HIM."},
      {"1", "2", "NAME:      M. ROOKE", "STATUS:    DISCHARGED. NOBODY CAME FOR HER."},
      {"1", "3", "NAME:      J. ORMISTON", "STATUS:    MOVED. FILE NEVER FINISHED."},
      {"2", "1", "NAME:      DR Q. Z. P. WENT", "LAST SEEN: THE OBSERVATION ROOM"},
      {"2", "2", "NAME:      A. MARLOW", "ACCOUNT:   CLOSED"},
      {"2", "3", "NAME:      H. ODELL", "LEFT:      ASKED TOO MUCH ABOUT ROOM 1"},
  };
  for (const auto& r : records) {
    SCOPED_TRACE(std::string(r.menu) + " " + r.number);
    answer(r.menu);
    auto page = answer(r.number);
    EXPECT_TRUE(contains(page["texts"], r.firstLine));
    EXPECT_TRUE(contains(page["texts"], r.lastLine));
    EXPECT_EQ(areas(), 2);
    // A page goes back only by 1, to its menu; 4 there leads to the main menu.
    page = answer("2");
    EXPECT_TRUE(contains(page["texts"], r.firstLine));
    answer("1");
    EXPECT_TRUE(shows(std::string(r.menu) == "1" ? "PATIENT RECORDS. CHOOSE A NUMBER:"
                                                 : "STAFF RECORDS. CHOOSE A NUMBER:"));
    EXPECT_TRUE(contains(answer("4")["texts"], "WELCOME BACK, DOCTOR. CHOOSE A NUMBER:"));
  }
}

TEST_F(Terminal, ThreeReleasesAndLocksTheDoorWhichOutlivesLogOutAndLeaving) {
  login();
  auto after = answer("3");
  EXPECT_TRUE(contains(after["texts"], "ELECTRONIC DOOR RELEASED. CHOOSE A NUMBER:"));
  EXPECT_TRUE(contains(after["texts"], "3  LOCK THE ELECTRONIC DOOR"));
  EXPECT_TRUE(contains(after["sounds"], "receptionDoorUnlock"));
  EXPECT_EQ(after["flags"][door], true);
  EXPECT_EQ(after["flags"]["Ep1_Reception_Computer_ElectronicDoorHasBeenUnlocked"], true);

  after = answer("3");
  EXPECT_TRUE(contains(after["texts"], "ELECTRONIC DOOR LOCKED. CHOOSE A NUMBER:"));
  EXPECT_TRUE(contains(after["texts"], "3  RELEASE THE ELECTRONIC DOOR"));
  EXPECT_TRUE(contains(after["sounds"], "receptionDoorUnlock"));
  EXPECT_EQ(after["flags"][door], false);
  EXPECT_EQ(after["flags"]["Ep1_Reception_Computer_ElectronicDoorHasBeenUnlocked"], true);

  answer("3");
  // Logging out asks for the name again and leaves the door as it is.
  after = answer("4");
  EXPECT_TRUE(contains(after["texts"], "LOGGED OUT. GOODNIGHT, DOCTOR."));
  EXPECT_EQ(after["flags"][door], true);
  login();
  EXPECT_TRUE(shows("3  LOCK THE ELECTRONIC DOOR"));

  // A new visit begins at the user name, whatever was done before.
  s.run("jump Ep1_Offices");
  s.wait(800);
  enter();
  EXPECT_TRUE(shows("BRIMVALE HOUSE - RECEPTION TERMINAL. USER NAME:"));
  EXPECT_FALSE(shows("3  LOCK THE ELECTRONIC DOOR"));
  EXPECT_EQ(s.flags()[door], true);
}

TEST_F(Terminal, EmptyEntriesDoNothing) {
  const auto before = s.state()["texts"];
  s.run("key enter");
  const auto after = s.state();
  EXPECT_EQ(after["texts"], before);
  EXPECT_TRUE(after["sounds"].empty());
}

TEST_F(Terminal, WithoutPowerTheScreenStaysDarkAndSaysWhy) {
  s.run("flag Ep1_MainPower_Off true");
  enter();
  auto now = s.state();
  EXPECT_TRUE(now["field"].is_null());
  EXPECT_FALSE(contains(now["texts"], "BRIMVALE HOUSE - RECEPTION TERMINAL. USER NAME:"));
  s.run("tap 240 160");
  EXPECT_TRUE(contains(s.state()["texts"], "The computer doesn't work without power."));
}

TEST_F(Terminal, AnOverlayHidesTheFieldAndGivesItBackWithItsText) {
  s.run("type qzp");
  const auto field = s.state()["field"];
  // A book opened over the terminal, as the reader opens; it has a field of its own.
  s.run("flag Ep1_PatientRoom3_CurrentBookIndex 1");
  s.callbacks().Core_LoadOverlayScene("Ep1_PatientRoom3_BookOpen", tandril::OverlayEffect::None, std::nullopt,
                                      "SceneCode", true);
  s.wait(700);
  ASSERT_TRUE(s.callbacks().Core_IsOverlaySceneLoaded("Ep1_PatientRoom3_BookOpen"));
  EXPECT_NE(s.state()["field"], field);
  s.callbacks().Core_RemoveOverlayScene("Ep1_PatientRoom3_BookOpen");
  s.wait(700);
  EXPECT_EQ(s.state()["field"], field);
  // The letters typed before are still there.
  EXPECT_TRUE(contains(answer("went")["texts"], "PASSWORD:"));
}

TEST(TerminalOnATallPhone, StandsThirtyThreeAndAHalfFurtherRight) {
  const auto fieldX = [](const char* device) {
    harness::TempDir saves;
    Session s{saves, "final", device};
    s.newGame();
    s.run(std::string("jump ") + terminalKey);
    s.wait(800);
    return s.state()["field"][0].get<double>();
  };
  EXPECT_NEAR(fieldX("tall-phone") - fieldX("phone"), 33.5, 1e-6);
}

// An answered prompt moves up to the top edge, where its line stays whole: the
// answer can still be read while the next prompt waits below it.
TEST_F(Terminal, TheAnswerStaysReadableAtTheTopEdge) {
  const auto before = s.rig->shot();
  answer("qzpwent");
  // The answer's line, in the shot's pixels: whole below the screen's top edge,
  // nothing of it cut off above.
  const auto after = s.rig->shot();
  const double line = harness::meanDifference(*before, *after, platform::Box{120, 4, 220, 40});
  const double edge = harness::meanDifference(*before, *after, platform::Box{120, 0, 220, 4});
  EXPECT_GT(line, 4);
  EXPECT_LT(edge, 0.5);
}

// Continued from the menu, the terminal has the keyboard at once: the release of the
// menu's button does not take it away.
TEST_F(Terminal, ContinuedFromTheMenuTheFieldTakesTheKeysAtOnce) {
  s.run("flag ep1_Game_HasBeenStarted true");
  ASSERT_TRUE(s.touch("homeButton"));
  s.wait(2500);
  ASSERT_TRUE(s.touch("continueButton"));
  s.wait(2500);
  ASSERT_EQ(s.scene(), terminalKey);
  s.run("type qzpwent");
  s.run("key enter");
  s.wait(100);
  EXPECT_TRUE(shows("PASSWORD:"));
}

TEST_F(Terminal, TheBackButtonLeadsToTheDesk) {
  EXPECT_EQ(s.flags()["previousScreen"]["name"], "Ep1_Reception_Desk");
}

}  // namespace
