/*
 * Runs quest and notification rules across the bridge and compares the calls that arrive on the
 * Java side. A rule leaves text lines in the recording services, and takeLog hands them over and
 * empties the log for the next step.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/BoilEggSpeed.h"
#include "game/data/Quest.h"
#include "game/rules/LocalNotificationIF.h"
#include "tests/master/SaveFixture.h"
#include "tests/platform/JvmHarness.h"

// The quest analytics events and the notification schedule through the real bridge to the Java side.
class MasterThroughJni : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    JvmHarness::env();
    JvmHarness::useRecordingServices();
  }
};

TEST_F(MasterThroughJni, AchievedQuestSendsItsLabel) {
  Quest::setIsAchieveQuest(EQuest_GetEgg_100, true);
  EXPECT_EQ(JvmHarness::takeLog(), "trackButtonEvent|累計100コたまごを収穫達成");
  // EQuest_BGM has no analytics label, so achieving it sends nothing.
  Quest::setIsAchieveQuest(EQuest_BGM, false);
  EXPECT_EQ(JvmHarness::takeLog(), "");
}

TEST_F(MasterThroughJni, ScheduleReachesJavaAfterOneCancel) {
  SaveDataBoilEgg* egg = save()->addBoilEgg();
  egg->setKind(EItem_Tamago_00);
  egg->setSaltEffect(EItemSioEffectEgg_Info_L, true);
  // The egg went in so long ago that 300 seconds of its scaled time remain, which is why the
  // expected alarm stands at 17:05:00.
  egg->setInTime(kNow - (BoilEggSpeed::getScaledJustTime(*egg) - 300));
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, false);
  EXPECT_EQ(JvmHarness::takeLog(),
            "clrNotifyBoil\n"
            "addNotifyBoil|[2027, 1, 15, 17, 5, 0]|１５分たまごがゆで上がったよ♪");

  save()->delBoilEgg(egg);
  PlatformIF::LocalNotificationIF::sendBoilNotification(false, false);
  EXPECT_EQ(JvmHarness::takeLog(), "clrNotifyBoil");
}
