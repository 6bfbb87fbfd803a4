/*
 * Checks who gets a message and when a receiver stops being reachable, for UI messages sent by
 * name and fight messages sent by entity id. The tests read the telegrams that an Inbox collected
 * and the warning printed when nobody is found.
 */
#include "rules/Inbox.h"
#include "rules/Printed.h"
#include "rules/messages/MessageDispatcher.h"
#include "rules/messages/UIMessageDispatcher.h"

namespace tolvane {
namespace {

TEST(Messages, TheLastReceiverOfANameGetsThemUntilItsScreenCloses) {
    UIEntityManager registry;
    const UIMessageDispatcher ui(registry);
    Inbox<UIMessage> first, second;
    registry.registerEntity(first, receivers::PickUpUICtr, first.lifeline);
    registry.registerEntity(second, receivers::PickUpUICtr, second.lifeline);
    const auto send = [&] { ui.dispatchMessage(receivers::PickUpUICtr, func::updatePickItem{2, 7}); };

    EXPECT_EQ(printedBy(send), "");
    second.lifeline.cut();
    // Cutting the second lifeline does not hand the name back to first, although first is still
    // alive.
    EXPECT_EQ(printedBy(send), "Warning! No Receiver with ID ofPickUpUICtr\n");

    EXPECT_TRUE(first.telegrams.empty());
    ASSERT_EQ(second.telegrams.size(), 1);
    EXPECT_EQ(second.telegrams[0].as<func::updatePickItem>()->num, 7);
}

struct TwoEntities : EntityRegistry {
    EntityReceiver* getEntityForId(int id) override { return id == 1 ? &member : id == 6 ? &monster : nullptr; }

    mutable Inbox<EntityMessage> member, monster;
    // Declared last, so it is destroyed before the inboxes.
    Lifeline lifeline;
};

TEST(Messages, EntitiesAreReachedOnlyWhileTheirFightRuns) {
    MessageDispatcher dispatch;
    auto fight = std::make_unique<TwoEntities>();
    dispatch.setRegistry({*fight, fight->lifeline});

    dispatch.dispatchMessage(1, 6, StateEnum::hurt{12});
    ASSERT_EQ(fight->monster.telegrams.size(), 1);
    EXPECT_EQ(fight->monster.telegrams[0].sender, &fight->member);

    // The dispatcher outlives the fight, so from here on it must not touch the registry it was
    // given.
    fight.reset();
    EXPECT_EQ(printedBy([&] { dispatch.dispatchMessage(1, 6, StateEnum::bomb{50}); }),
              "Warning! No Receiver with ID of6\n");
}

} // namespace
} // namespace tolvane
