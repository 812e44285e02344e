/*
 * Checks the three kinds of singleton, component, plain object and loaded asset, for when the
 * instance is made, who sees it during its initialisation and what ends its life. The small types
 * below each provoke one case, mostly by calling Instance from inside their own Initialize or
 * Load. HasInstance is used where a test must look without creating. A separate test covers the
 * dictionary that keeps its keys and values as two lists.
 */
#include "foundation/data/Singleton.h"

#include "foundation/data/SerializedDictionary.h"
#include "foundation/data/SingletonBehaviour.h"
#include "foundation/data/SingletonScriptableObject.h"
#include "host/scene/Scene.h"
#include "support/HostTest.h"

#include <thread>

namespace Quorvane {
namespace {

using namespace testing;

using SingletonTest = HostTest;

template <bool Survives>
struct Keeper : SingletonBehaviour<Keeper<Survives>> {
    std::vector<Keeper*> seenInInitialize;

    bool SurviveSceneSwitch() const override { return Survives; }
    // Asks for the instance while it is being initialised, which must yield the registered one and
    // not make another.
    void Initialize() override { seenInInitialize.push_back(&Keeper::Instance()); }
};

TEST_F(SingletonTest, AComponentIsMadeOnDemandUnderItsHolder)
{
    const Ref lasting = &Keeper<true>::Instance();
    EXPECT_THAT(lasting->seenInInitialize, ElementsAre(lasting.Get()));
    EXPECT_EQ(lasting->Object()->Name(), "Keeper");
    EXPECT_EQ(lasting->Object()->Parent()->Name(), "__Singleton");
    EXPECT_EQ(Keeper<false>::Instance().Object()->Parent()->Name(), "__SceneSingleton");
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());

    Scene::Load("next", [] {});
    Frames();
    EXPECT_EQ(&Keeper<true>::Instance(), lasting.Get());
    // Has to come before the next line, whose Instance call makes a new component.
    EXPECT_FALSE(Keeper<false>::HasInstance());
    EXPECT_THAT(Keeper<false>::Instance().seenInInitialize, SizeIs(1));
}

TEST_F(SingletonTest, TheFirstComponentInTheSceneStaysTheInstance)
{
    SceneObject* top = SceneObject::Create("top");
    auto* first = SceneObject::Create("nested", top)->AddComponent<Keeper<true>>();
    EXPECT_THAT(TakeLog(LogType::Warning), SizeIs(1));
    // The component sits on a nested object, yet it is the root that gets kept across scene loads.
    EXPECT_TRUE(top->SurvivesSceneLoads());

    auto* second = top->AddComponent<Keeper<true>>();
    // The latecomer is initialised too, but already finds the first one as the instance.
    // Destroying it must not clear that registration.
    EXPECT_THAT(second->seenInInitialize, ElementsAre(first));
    second->DestroyImmediately();
    EXPECT_TRUE(Keeper<true>::HasInstance());
    EXPECT_EQ(Scene::Find("__Singleton"), nullptr);
}

struct Registry : Singleton<Registry> {
    int initializations = 0;
    // Goes through Instance on purpose: the call must return the object under construction without
    // waiting for itself or initialising twice.
    void Initialize() override { ++Instance().initializations; }
};

TEST_F(SingletonTest, APlainOneIsInitialisedBeforeAnyThreadGetsIt)
{
    // Four threads race for the first access, and each must see 1, not 0. The array's destructor
    // joins them at the end of the test.
    std::array<std::jthread, 4> threads;
    for (std::jthread& thread : threads)
        thread = std::jthread([] { EXPECT_EQ(Registry::Instance().initializations, 1); });
}

template <class T>
struct JsonAsset : SingletonScriptableObject<T> {
    QByteArray json;
    void Load(const QByteArray& bytes) { json = bytes; }
};
struct Present : JsonAsset<Present> {
    static constexpr auto FilePath = "Quorvane/Resources/Deeper/Emojis.asset";
};
struct Missing : QObject, SingletonScriptableObject<Missing> {
    static constexpr auto FilePath = "Resources/Missing";
};
struct Misplaced : JsonAsset<Misplaced> {
    static constexpr auto FilePath = "Plugins/Resources/Emojis";
};
// Needs its own instance in order to load it, which must end in an exception and not in endless
// recursion.
struct Circular : SingletonScriptableObject<Circular> {
    static constexpr auto FilePath = "Resources/Emojis";
    void Load(const QByteArray&) { Instance(); }
};

TEST_F(SingletonTest, AnAssetIsLoadedOnceOrReplacedByDefaults)
{
    EXPECT_TRUE(Present::Instance().json.startsWith('{'));
    EXPECT_EQ(&Missing::Instance(), &Missing::Instance());
    EXPECT_THAT(TakeLog(LogType::Error), SizeIs(1));
    Scene::Clear();
    EXPECT_FALSE(Present::HasInstance());

    EXPECT_THAT(Circular::Instance, ThrowsMessage<Exception>(HasSubstr("during creation")));
    // The second attempt must fail with the same message, so a failed creation may leave neither
    // an instance nor a mark of being in progress.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(Misplaced::Instance, ThrowsMessage<Exception>(HasSubstr("Plugin folder")));
}

TEST(SerializedDictionary, ListsAndLookupStayInStep)
{
    using Dictionary = SerializedDictionary<char, int>;
    // The repeated key keeps its later value, so 'a' is 4. Removing the pair 'c', 2 then fails
    // because 'c' holds 1.
    Dictionary dictionary({'c', 'a', 'b', 'a'}, {1, 2, 3, 4});
    EXPECT_FALSE(dictionary.Remove({'c', 2}));
    EXPECT_TRUE(dictionary.Remove('c'));
    dictionary.Set('b', 5);
    dictionary.Set('c', 6);
    EXPECT_THAT(dictionary.Keys(), ElementsAre('a', 'b', 'c'));
    EXPECT_THAT(dictionary.Values(), ElementsAre(4, 5, 6));

    std::vector<Dictionary::Entry> array(4);
    dictionary.CopyTo(array, 1);
    // Three entries from index 2 would need five slots. The check comes before any writing, as the
    // array still shows the earlier copy.
    EXPECT_THROW(dictionary.CopyTo(array, 2), ArgumentOutOfRangeException);
    EXPECT_THAT(array, ElementsAre(Pair(0, 0), Pair('a', 4), Pair('b', 5), Pair('c', 6)));

    EXPECT_THROW(dictionary.Add('a', 0), ArgumentException);
    EXPECT_THROW(dictionary['z'], KeyNotFoundException);
    EXPECT_THROW(Dictionary({'a', 'b'}, {1}), ArgumentOutOfRangeException);
}

}
}
