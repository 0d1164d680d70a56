// The platform's hook lists changed while they run: the frame driver's and
// the application's hooks, which share one rule, and the log's listeners.
#include <functional>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/device/application.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"

namespace {

class HooksTest : public Testing::PlatformTest {};

// Gives the two hook lists one shape so that each case below runs against both. add returns the id
// that remove takes, and run makes the list run once.
struct HookSet {
    const char* name;
    std::function<int(int order, std::function<void()>)> add;
    std::function<void(int id)> remove;
    std::function<void()> run;
};

TEST_F(HooksTest, AHookAddedWhileTheHooksRunWaitsAndOneRemovedIsNotCalledAnyMore) {
    const std::vector<HookSet> sets = {
        {"frame driver",
         [](int order, std::function<void()> f) {
             return Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, order, std::move(f));
         },
         [](int id) { Engine::FrameDriver::RemoveHook(id); }, [this] { StepFrames(1); }},
        {"application",
         [](int order, std::function<void()> f) {
             return Engine::Application::AddHook(Engine::Application::Hook::AfterPause, order, std::move(f));
         },
         [](int id) { Engine::Application::RemoveHook(id); },
         [] {
             // The logs expected below hold each name once per run, so this pair of calls runs the
             // AfterPause list a single time. It ends unpaused, which gives the second run the
             // same starting state as the first.
             Engine::Application::SetPaused(true);
             Engine::Application::SetPaused(false);
         }},
    };
    struct Case {
        const char* name;
        char changer;  // the hook that changes the list in the first run
        // Receives ids and log by reference: an added hook must put its id into ids to be removed
        // at the end of the case, and it writes to the same log.
        std::function<void(const HookSet&, std::vector<int>& ids, std::vector<std::string>& log)> change;
        std::vector<std::string> first, second;
    };
    // A hook not yet reached is skipped at once, so A removing B gives A, C. A hook already called
    // shows its removal only in the second run, so B removing A still gives A, B, C first and then
    // B, C. D has order 0 and would come before A, yet the first run leaves it out.
    const std::vector<Case> cases = {
        {"A removes B", 'A', [](auto& set, auto& ids, auto&) { set.remove(ids[1]); }, {"A", "C"}, {"A", "C"}},
        {"B removes A", 'B', [](auto& set, auto& ids, auto&) { set.remove(ids[0]); }, {"A", "B", "C"}, {"B", "C"}},
        {"A removes itself", 'A', [](auto& set, auto& ids, auto&) { set.remove(ids[0]); }, {"A", "B", "C"}, {"B", "C"}},
        {"A adds D before itself",
         'A',
         [](auto& set, auto& ids, auto& log) { ids.push_back(set.add(0, [&log] { log.push_back("D"); })); },
         {"A", "B", "C"},
         {"D", "A", "B", "C"}},
    };
    for (const HookSet& set : sets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(set.name) + ": " + c.name);
            std::vector<std::string> log;
            std::vector<int> ids;
            // Limits the change to the first run. Without it, the second run would change the list
            // again, for example by adding another D.
            bool changed = false;
            for (char name : {'A', 'B', 'C'}) {
                // The orders are 1, 2 and 3 for A, B and C, which leaves 0 free for D. The name is
                // captured by value because the loop variable ends with its iteration, while the
                // hook is called later.
                ids.push_back(set.add(name - 'A' + 1, [&, name] {
                    log.push_back(std::string(1, name));
                    if (name == c.changer && !changed) {
                        changed = true;
                        c.change(set, ids, log);
                    }
                }));
            }
            set.run();
            EXPECT_EQ(log, c.first);
            log.clear();
            set.run();
            EXPECT_EQ(log, c.second);
            // The hooks refer to log, ids and changed, which end with this iteration, so none may
            // stay registered. An id that the case has already removed is passed to remove a
            // second time here.
            for (int id : ids) set.remove(id);
        }
    }
}

TEST_F(HooksTest, ALogListenerRemovedByAnEarlierOneIsNotCalledForThatMessage) {
    std::vector<std::string> heard;
    int second = 0;
    int first = Engine::Log::AddListener([&](Engine::LogType, std::string_view message) {
        heard.push_back("first:" + std::string(message));
        // The id is read through a reference, since the second listener is registered after this
        // one and gets its id later. The second message removes the same id again.
        Engine::Log::RemoveListener(second);
    });
    second = Engine::Log::AddListener(
        [&](Engine::LogType, std::string_view message) { heard.push_back("second:" + std::string(message)); });
    Engine::Log::Info("one");
    Engine::Log::Info("two");
    Engine::Log::RemoveListener(first);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:one", "first:two"}));
}

}  // namespace
