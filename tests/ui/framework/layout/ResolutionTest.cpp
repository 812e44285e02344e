/*
 * Checks how the resolution monitor chooses a screen configuration, tells components about changes
 * and supplies the reference values that sizes scale against. The monitor is one shared instance:
 * tests change its settings through Configure or directly, then read the outcome through its
 * static methods. Overrides on scene objects replace the reference for their own branch, which the
 * last test checks through the sizes that result.
 */
#include "host/app/Device.h"
#include "ui/framework/layout/SizingTest.h"
#include "ui/framework/resolution/OverrideScreenProperties.h"
#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Listener : Component, IResolutionDependency {
    void OnResolutionChanged() override { ++calls; }
    int calls = 0;
};

class ResolutionTest : public SizingTest {
protected:
    // Replaces all configurations, then marks the monitor dirty and updates it at once, so that
    // callers can read the new choice without running a frame.
    static void Configure(const QList<QVariantMap>& screens)
    {
        ResolutionMonitor::Instance().setProperty("optimizedScreens", QVariantList(screens.begin(), screens.end()));
        ResolutionMonitor::SetDirty();
        ResolutionMonitor::Update();
    }

    static QString CurrentName()
    {
        const auto* config = ResolutionMonitor::CurrentScreenConfiguration();
        return config ? config->Name : "none";
    }
};

TEST_F(ResolutionTest, ActiveObjectsHearOfEachChangeOnce)
{
    auto* listener = SceneObject::Create("on")->AddComponent<Listener>();
    auto* asleep = SceneObject::Create("off")->AddComponent<Listener>();
    // Needed for the scene load below, after which this listener must still be there to count
    // calls.
    listener->Object()->SetSurvivesSceneLoads(true);
    asleep->Object()->SetActive(false);
    Frames(3);
    EXPECT_EQ(listener->calls, 0);
    EXPECT_EQ(CurrentName(), "Portrait");

    // A square screen counts as Landscape. One change brings one call, however many frames follow.
    SetScreen({1000, 1000});
    Frames(3);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(asleep->calls, 0);
    EXPECT_EQ(CurrentName(), "Landscape");

    // The Portrait reference has 96 dpi from the start, and setting it again brings no call; a new
    // reference resolution does, at once.
    ResolutionMonitor::SetOptimizedDpi(96);
    EXPECT_EQ(listener->calls, 1);
    ResolutionMonitor::SetOptimizedResolution({720, 1280});
    EXPECT_EQ(listener->calls, 2);

    Scene::Load("next", [] {});
    Frames();
    EXPECT_EQ(listener->calls, 3);
    SetScreen({500, 1000});
    EXPECT_EQ(listener->calls, 4);
}

TEST_F(ResolutionTest, ChecksDecideWhetherAConfigurationApplies)
{
    Device::Current() = {.kind = DeviceKind::Handheld, .model = "X1", .hasOnScreenKeyboard = true};
    // The density is looked up by model, so 400 dpi replaces whatever the screen reports, and the
    // entry for another model is passed over.
    ResolutionMonitor::Instance().Densities().Overrides = {{"other", 100}, {"X1", 400}};
    // Sizes are diagonals in inches by default: 1080 by 2400 pixels give 6.6, while 1080 by 3000
    // give 8.0 and fall outside. In centimeters, 2000 / 400 * 2.54 = 12.7. Limits are inclusive,
    // as the width of 1000 / 400 = 2.5 and the aspect of 1.5 show. All checks must hold: a
    // handheld with a 2 by 1 screen fails on orientation alone.
    const struct {
        QVariantMap checks;
        Vector2 screen;
        bool applies;
    } cases[] = {
        {{}, {1, 1}, true},
        {{{"size", "4.7,7.5"}}, {1080, 2400}, true},
        {{{"size", "4.7,7.5"}}, {1080, 3000}, false},
        {{{"size", "2.5,3"}, {"measure", "Width"}}, {1000, 3000}, true},
        {{{"size", "12,13"}, {"measure", "Diagonal"}, {"units", "Centimeters"}}, {1200, 1600}, true},
        {{{"aspect", "0.66,1.5"}}, {1500, 1000}, true},
        {{{"aspect", "0.66,1.5"}, {"inverse", true}}, {1000, 1000}, false},
        {{{"aspect", "0.66,1.5"}, {"inverse", true}}, {500, 1000}, true},
        {{{"device", "TouchScreen"}}, {1, 1}, true},
        {{{"device", "Other"}}, {1, 1}, false},
        {{{"device", "Handheld"}, {"orientation", "Portrait"}}, {2, 1}, false},
    };
    for (int index = 0; const auto& [checks, screen, applies] : cases) {
        Screen::SetSize(screen);
        Configure({checks});
        EXPECT_EQ(CurrentName(), applies ? "Screen" : "none") << "case " << index++;
    }
}

TEST_F(ResolutionTest, ReferenceScreensFallBackForOtherNames)
{
    EXPECT_EQ(ResolutionMonitor::GetOptimizedResolution("Landscape"), Vector2(1920, 1080));
    EXPECT_EQ(ResolutionMonitor::GetOptimizedResolution("Watch"), Vector2(1080, 1920));
    EXPECT_EQ(ResolutionMonitor::GetOpimizedScreenInfo("Watch").Resolution, Vector2(1080, 1920));
    EXPECT_EQ(ResolutionMonitor::GetOptimizedDpi("Portrait"), 96);
    EXPECT_TRUE(ResolutionMonitor::IsOptimizedResolution(1920, 1080));
    EXPECT_FALSE(ResolutionMonitor::IsOptimizedResolution(720, 1280));
    // The lookups above fall back to the portrait reference silently. Taking the log here also
    // empties it, so the next check sees only the error of the dpi lookup.
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());

    EXPECT_EQ(ResolutionMonitor::GetOptimizedDpi("Watch"), 96);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Screen Config with name Watch could not be found."));
}

TEST_F(ResolutionTest, CollectionsPickTheEntryOfTheFirstActiveConfiguration)
{
    Configure({{{"name", "Wide"}, {"orientation", "Landscape"}},
        {{"name", "Phone"}, {"fallbacks", QStringList{"Gone", "Wide"}}}, {{"name", "Any"}}});
    // The screen is in portrait, so Wide is out and Phone and Any apply, in that order.
    EXPECT_EQ(ResolutionMonitor::GetCurrentScreenConfigurations().size(), 2);
    const auto pick = [](const QStringList& names) {
        SizeConfigCollection<IScreenConfigConnection> collection;
        for (const QString& name : names)
            collection.Items().push_back({name});
        return collection.GetCurrentConfigName().value_or("fallback");
    };
    // Active configurations are tried in order, and fallbacks only after all of them: Any wins
    // over Wide, although Wide is a fallback of Phone, which comes first. Wide alone is found
    // through Phone, past the unknown Gone.
    EXPECT_EQ(pick({"Any", "Wide", "Phone"}), "Phone");
    EXPECT_EQ(pick({"Wide", "Any"}), "Any");
    EXPECT_EQ(pick({"Wide"}), "Wide");
    EXPECT_EQ(pick({"Unknown"}), "fallback");
    EXPECT_EQ(pick({"Phone", ""}), "fallback");
}

TEST_F(ResolutionTest, CustomMethodsAreFoundByThreeNamesOrGiveZero)
{
    StaticSizerMethod{"Lib", "Type", "Half"}.Register([](auto...) { return 0.5f; });
    StaticSizerMethod{"Lib", "Type", "Broken"}.Register([](auto...) -> float { throw Exception("boom"); });
    const auto invoke = [](const StaticSizerMethod& method, ImpactMode mode = ImpactMode::StaticMethod5) {
        // Slots count from zero, so StaticMethod5 reads the one at index 4.
        ResolutionMonitor::Instance().StaticSizerMethods()[4] = method;
        return ResolutionMonitor::InvokeStaticMethod(mode, nullptr, {}, {}, 0, 0);
    };
    EXPECT_EQ(invoke({"Lib", "Type", "Half"}), 0.5f);
    // A slot left unset gives the neutral factor 1, while a method that is named but fails gives 0
    // and an error. A mode that is not a static method throws.
    EXPECT_EQ(invoke({}), 1);
    EXPECT_THROW(invoke({}, ImpactMode::Dpi), ArgumentException);

    // Names are matched with their case, one level after the other, and the message tells which
    // level failed. An exception from the method itself is logged, not passed on.
    const std::pair<StaticSizerMethod, const char*> failures[] = {
        {{"lib", "Type", "Half"}, "Assembly with name 'lib' could not be found."},
        {{"Lib", "T", "Half"}, "Type 'T' could not be found in assembly 'Lib'."},
        {{"Lib", "Type", "Third"}, "public and static"},
        {{"Lib", "Type", "Broken"}, "boom"},
    };
    for (const auto& [method, message] : failures) {
        EXPECT_EQ(invoke(method), 0);
        EXPECT_THAT(TakeLog(LogType::Error).join('\n').toStdString(), HasSubstr(message));
    }
}

TEST_F(ResolutionTest, AnOverrideScalesItsBranchAgainstItsOwnRectangle)
{
    SceneObject* panel = Make(R"(
        OverrideScreenProperties { optimizedWidth: 2000; optimizedHeight: 250 }
        SceneObject {
            anchorMax: "0,0"
            OverrideScreenProperties { optimizedWidth: "Inherit" }
            SizeDeltaSizer { width: ({ size: 100, scaling: "PixelWidth" }); height: ({ size: 100, scaling: "PixelHeight" }) }
        }
        SceneObject { anchorMax: "0,0"; SizeDeltaSizer { height: ({ size: 100, scaling: "PixelHeight" }) } })");
    Frames(2);
    // The first child inherits the reference width: 100 * 1000 / 2000 = 50. Its height does not
    // follow the panel's override and stays at 100 throughout, while the second child gets 100 *
    // 500 / 250 = 200.
    EXPECT_EQ(panel->Children()[0]->Size(), Vector2(50, 100));
    EXPECT_EQ(panel->Children()[1]->Size(), Vector2(0, 200));

    panel->SetSizeDelta({500, 250});
    Frames(3);
    EXPECT_EQ(panel->Children()[0]->Size(), Vector2(25, 100));
    EXPECT_EQ(panel->Children()[1]->Size(), Vector2(0, 100));
}

}
}
