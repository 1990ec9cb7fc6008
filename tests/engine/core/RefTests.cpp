/*
 * Checks references that do not own their target and read null once it is destroyed, together with
 * the object identity they depend on. The tests destroy objects while references to them remain,
 * copy objects to see that identity is not copied along, and run a visitor that swaps the targets
 * of references in place.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace ref_tests {

using engine::Object;
using engine::Ref;

class Thing : public Object {
public:
    int value = 0;
};

class Special : public Thing {};

TEST(Ref, ReadsNullOnceTheTargetIsGone) {
    Ref<Thing> empty;
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(Ref<Thing>(nullptr));

    auto thing = std::make_unique<Thing>();
    Ref<Thing> ref(thing.get());
    Ref<Thing> copy = ref;
    // A reference converts to one of a base type and keeps following the same object, so it must
    // go null together with the others below.
    Ref<Object> base = ref;
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.Get(), thing.get());
    ref->value = 5;
    EXPECT_EQ(thing->value, 5);

    // Destroys the object while three references still point at it; none of them is told directly.
    thing.reset();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(ref == empty);  // a ref to a destroyed object reads as empty
}

TEST(Ref, EqualityComparesTheTargetsThatAreRead) {
    Thing a;
    Thing b;
    Special s;
    EXPECT_EQ(Ref<Thing>(&a), Ref<Thing>(&a));
    EXPECT_NE(Ref<Thing>(&a), Ref<Thing>(&b));
    EXPECT_NE(Ref<Thing>(&a), Ref<Thing>());
    // The conversion starts from a temporary reference, so the new one must not depend on it
    // afterwards.
    Ref<Thing> fromDerived = Ref<Special>(&s);
    EXPECT_EQ(fromDerived.Get(), &s);
    Ref<Thing> reset(&a);
    reset.Reset();
    EXPECT_EQ(reset, Ref<Thing>());
}

TEST(Object, IdsAreSequentialAndACopyIsANewObject) {
    Thing first;
    Thing second;
    EXPECT_GT(first.InstanceId(), 0);
    // Holds only while no other Object is created between the two declarations, since each new one
    // takes the next id.
    EXPECT_EQ(second.InstanceId(), first.InstanceId() + 1);

    auto original = std::make_unique<Thing>();
    original->value = 3;
    Thing copy(*original);
    EXPECT_EQ(copy.value, 3);
    EXPECT_GT(copy.InstanceId(), original->InstanceId());
    // Made before the original dies, so a life flag shared between original and copy would show up
    // as a null here.
    Ref<Thing> toCopy(&copy);
    original.reset();  // the copy has its own life flag
    EXPECT_TRUE(copy.IsAlive());
    EXPECT_EQ(toCopy.Get(), &copy);
}

// A visitor that moves references listed in a map and leaves the rest, like a scene copy does.
class MapVisitor final : public engine::RefVisitor {
public:
    // Maps an old target to its replacement; the visitor owns neither.
    std::map<const Object*, Object*> moves;

protected:
    Object* Remap(const Object* target) override {
        const auto found = moves.find(target);
        // An unlisted target is returned as it is, which leaves its reference unchanged. The cast
        // is needed because the target arrives as const but must be returned as mutable.
        return found != moves.end() ? found->second : const_cast<Object*>(target);
    }
};

TEST(RefVisitor, MovesListedTargetsAndKeepsTheOthers) {
    Thing inside;
    Thing insideCopy;
    Thing outside;
    MapVisitor visitor;
    visitor.moves[&inside] = &insideCopy;

    Ref<Thing> toInside(&inside);
    Ref<Thing> toOutside(&outside);
    Ref<Thing> empty;
    // A plain pointer is remapped in place just like a Ref, and the vector below has each of its
    // elements visited.
    Thing* raw = &inside;
    std::vector<Ref<Thing>> list{Ref<Thing>(&inside), Ref<Thing>(&outside)};
    visitor(toInside);
    visitor(toOutside);
    visitor(empty);
    visitor(raw);
    visitor(list);
    EXPECT_EQ(toInside.Get(), &insideCopy);
    EXPECT_EQ(toOutside.Get(), &outside);
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_EQ(raw, &insideCopy);
    EXPECT_EQ(list[0].Get(), &insideCopy);
    EXPECT_EQ(list[1].Get(), &outside);
}

}  // namespace ref_tests
