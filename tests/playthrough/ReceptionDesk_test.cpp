// The reception desk's playthrough steps, each started on its own screen.
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace playthrough {

namespace {

struct ReceptionDeskSteps : ::testing::Test {
  void SetUp() override { p.newGame(); }
  harness::TempDir saves;
  Player p{saves};
};

TEST_F(ReceptionDeskSteps, ThePencilBringsUpThePassword) {
  p.run("give ep1_PatientRoom2_Pencil");
  p.run("jump Ep1_Reception_Desk_Notepad");
  p.arrive("Ep1_Reception_Desk_Notepad");
  rubTheNotepad(p);
}

TEST_F(ReceptionDeskSteps, TheTerminalReleasesTheDoor) {
  p.run("jump Ep1_Reception_Desk_Computer");
  p.arrive("Ep1_Reception_Desk_Computer");
  logInAndReleaseTheDoor(p);
}

}  // namespace

}  // namespace playthrough
