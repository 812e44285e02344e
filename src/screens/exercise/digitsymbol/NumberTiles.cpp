/*
 * Lets the user sort number tiles into the legend's boxes by dragging. PickUp makes a tile the one
 * in _dragged, Drag moves it, and DropOnBox or EndDrag lets it go; StartDragBox takes a tile out
 * of a box and feeds it into the same path. A tile in a box is hidden rather than removed, so its
 * visibility tells whether it lies on the board. Places are fractions of the number area, and
 * PutDown seeks one that other tiles leave free. Each pick-up and release ends in OfferDone, which
 * keeps the button in step.
 */
#include "screens/exercise/digitsymbol/NumberTiles.h"

#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "host/app/Screen.h"
#include "host/graphics/CanvasGroup.h"
#include "host/values/Random.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/fitting/ChildSizer.h"
#include "ui/kit/input/SveldInput.h"

#include <numeric>

namespace Quorvane::Veltaro {
namespace {

using Event = EventTriggerType;

constexpr auto& Parts = Globals::Layouts::DigitsSymbol.Content;
constexpr auto& TileTemplate = Globals::Contents::DigitSymbolDragNumber;

constexpr Rect UniBounds{{0, 0}, {1, 1}};
constexpr int Columns = 4;
constexpr int Rows = 3;
constexpr Vector2 GridMargin(0.025f, 0.05f);
// A cell is (1 - 0.05) / 4 = 0.2375 wide and (1 - 0.1) / 3 = 0.3 high.
constexpr Vector2 CellSize = (UniBounds.size - GridMargin * 2) / Vector2(Columns, Rows);
constexpr float Scatter = 0.05f;
constexpr float GlideSeconds = 0.3f;
/// So that the finger does not hide the tile.
constexpr float InchesAboveFinger = 0.5f;

}

void NumberTiles::DraggableNumMapping::MoveTo(Vector2 location)
{
    Location = location;
    Draggable->SetValueOverride(TileTemplate.Value.X, location.x);
    Draggable->SetValueOverride(TileTemplate.Value.Y, location.y);
}

void NumberTiles::DraggableNumMapping::SetCatchesPointer(bool catches) const
{
    // A carried tile lies under the pointer and would otherwise catch the events meant for the box
    // beneath it.
    if (auto* group = Draggable->FindComponent<CanvasGroup>())
        group->SetBlocksRaycasts(catches);
}

NumberTiles::NumberTiles(Component& routineHost, const LayoutData& layout, SymbolLegend& legend)
    : _routineHost(&routineHost)
    , _legend(legend)
    , _numberArea(layout.GetContent(Parts.NumberArea))
    , _continueButton(layout.GetContent(Parts.ContinueButton))
{
    CreateDraggables();
    for (BoxNumMapping& box : legend.Boxes())
        BindBox(box);
    OfferDone();
}

NumberTiles::~NumberTiles()
{
    // Comes before the glides are stopped, because putting a tile down can start one, and a glide
    // moves a tile that is about to end.
    EndDrag();
    for (const DraggableNumMapping& tile : _tiles)
        tile.Glide.Stop();
    _numberArea->Clear();
}

void NumberTiles::CreateDraggables()
{
    // Scattered as far as they are, neighbours on a narrow board would overlap at their full size.
    _numberArea->OnLinkedObjectCreated(this, [area = _numberArea.get()] {
        // Leaves 0.1375 by 0.2 of the area. Neighbours scattered towards each other have centres
        // 0.2375 - 2 * 0.05 = 0.1375 apart, so they just touch.
        if (auto* sizer = area->FindComponent<ChildSizer>())
            sizer->SetMaxShare(CellSize - Vector2(2 * Scatter, 2 * Scatter));
    });
    std::array<int, Columns * Rows> cells;
    std::iota(cells.begin(), cells.end(), 0);
    RandomizeOrder(cells, Random::IntRange);

    for (size_t i = 0; i < _tiles.size(); ++i) {
        DraggableNumMapping& tile = _tiles[i];
        // Cell 6 is column 2, row 1, so its centre is 0.025 + 0.2375 * 2.5 = 0.61875 across and
        // 0.05 + 0.3 * 1.5 = 0.5 along the other axis.
        const Vector2 cell(cells[i] % Columns + 0.5f, cells[i] / Columns + 0.5f);
        const Vector2 scatter{Random::FloatRange(-Scatter, Scatter), Random::FloatRange(-Scatter, Scatter)};
        // Boxes find their tile as _tiles[number - 1], so SymbolNumbers has to count up from 1.
        tile.Number = SymbolNumbers[i];
        tile.LastLocation = GridMargin + CellSize * cell + scatter;
        tile.Draggable = _numberArea->AddContent(TileTemplate);
        tile.Draggable->SetValueOverride(TileTemplate.Value.Number, ToText(tile.Number));
        tile.MoveTo(tile.LastLocation);
        BindTile(tile);
    }
}

void NumberTiles::BindTile(DraggableNumMapping& tile)
{
    ContentData& content = *tile.Draggable;
    const auto pickUp = [this, &tile](PointerEventData& pointer) { PickUp(tile, pointer); };
    // During a drag the release comes before the drop, which still needs the tile.
    const auto release = [this](PointerEventData& pointer) {
        // A tap without a drag gets no EndDrag event, so the tile is put down here.
        if (!pointer.dragging)
            EndDrag();
    };
    content.AddCustomEvent(this, pickUp, Event::PointerDown);
    content.AddCustomEvent(this, release, Event::PointerUp);
    content.AddCustomEvent(this, std::bind_front(&NumberTiles::Drag, this), Event::Drag);
    content.AddCustomEvent(this, std::bind_front(&NumberTiles::EndDrag, this), Event::EndDrag);
}

void NumberTiles::BindBox(BoxNumMapping& box)
{
    const auto enter = [this, &box] { box.SetHighlight(_dragged != nullptr); };
    const auto leave = [&box] { box.SetHighlight(false); };
    const auto drop = [this, &box] { DropOnBox(box); };
    const auto startDrag = [this, &box](PointerEventData& pointer) { StartDragBox(box, pointer); };
    box.Box->AddCustomEvent(this, enter, Event::PointerEnter);
    box.Box->AddCustomEvent(this, leave, Event::PointerExit);
    box.Box->AddCustomEvent(this, drop, Event::Drop);
    box.Box->AddCustomEvent(this, startDrag, Event::BeginDrag);
}

void NumberTiles::PickUp(DraggableNumMapping& tile, PointerEventData& pointer)
{
    _dragged = &tile;
    tile.Glide.Stop();
    tile.Draggable->Object()->SetSiblingIndex(std::numeric_limits<int>::max());
    tile.SetCatchesPointer(false);
    OfferDone();

    // The offset is set once, while it is still zero. This event was made without it, so it is
    // added by hand; at 160 dpi that is 80 pixels.
    if (SveldInput* input = SveldInput::LatestInstance(); input && input->InputOffset() == Vector2()) {
        input->SetInputOffset({0, Screen::Dpi() * InchesAboveFinger});
        pointer.position += input->InputOffset();
    }
    tile.MoveTo(ToArea(pointer.position));
}

void NumberTiles::Drag(const PointerEventData& pointer)
{
    if (!_dragged)
        return;
    _dragged->MoveTo(ToArea(pointer.position));
    // Outside the area the last place on it is kept, to which EndDrag can return the tile.
    if (UniBounds.Contains(_dragged->Location))
        _dragged->LastLocation = _dragged->Location;
}

void NumberTiles::EndDrag()
{
    // Emptied first, so that OfferDone sees no held tile and a second call, as when the EndDrag
    // event follows a drop, does nothing.
    DraggableNumMapping* tile = std::exchange(_dragged, nullptr);
    if (!tile)
        return;
    tile->SetCatchesPointer(true);
    const bool isOnABox = !tile->Draggable->IsVisible();
    if (!isOnABox)
        PutDown(*tile, UniBounds.Contains(tile->Location) ? tile->Location : tile->LastLocation);
    if (SveldInput* input = SveldInput::LatestInstance())
        input->SetInputOffset({});
    OfferDone();
}

void NumberTiles::DropOnBox(BoxNumMapping& box)
{
    // An empty box can be dragged too, but carries no number.
    if (!_dragged)
        return;
    // The box's former tile returns to the board. Its Location is still where it was dropped, so
    // it glides back from there; FreePlaceNear leaves out the carried tile, which is about to be
    // hidden.
    if (box.AssignedNumber != 0) {
        DraggableNumMapping& displaced = _tiles[box.AssignedNumber - 1];
        displaced.Draggable->SetVisible(true);
        PutDown(displaced, displaced.LastLocation);
    }
    box.Assign(_dragged->Number);
    box.SetHighlight(false);
    // Hidden before EndDrag, which takes a visible tile to be on the board.
    _dragged->Draggable->SetVisible(false);
    EndDrag();
}

void NumberTiles::StartDragBox(BoxNumMapping& box, PointerEventData& pointer)
{
    if (box.AssignedNumber == 0)
        return;
    DraggableNumMapping& tile = _tiles[box.AssignedNumber - 1];
    box.Assign(0);
    box.SetHighlight(true);
    tile.Draggable->SetVisible(true);
    // The drag began on the box; from here its events go to the tile, whose handlers move and
    // release it.
    pointer.pointerDrag = tile.Draggable->Object();
    PickUp(tile, pointer);
}

void NumberTiles::PutDown(DraggableNumMapping& tile, Vector2 wanted)
{
    // Set before the glide starts, so that other tiles already reckon with the place where this
    // one will rest.
    tile.LastLocation = FreePlaceNear(tile, wanted);
    if (tile.LastLocation == tile.Location)
        return;
    // Without an active host no glide can run, so the tile jumps.
    if (!_routineHost || !_routineHost->IsActiveAndEnabled())
        return tile.MoveTo(tile.LastLocation);
    tile.Glide = AnimateVector2(_routineHost, tile.Location, tile.LastLocation, GlideSeconds,
        std::bind_front(&DraggableNumMapping::MoveTo, &tile));
}

Vector2 NumberTiles::FreePlaceNear(const DraggableNumMapping& tile, Vector2 wanted) const
{
    const SceneObject* object = tile.Draggable->Object();
    if (!object)
        return wanted;
    const Vector2 size =
        Utilities::ToScreenRect(object, true).size / Utilities::ToScreenRect(_numberArea->Object(), true).size;
    const auto covered = [&](Vector2 place) {
        float area = 0;
        for (const DraggableNumMapping& other : _tiles) {
            if (&other == &tile || &other == _dragged || !other.Draggable->IsVisible())
                continue;
            // A gliding tile counts where it comes to rest.
            const Vector2 apart = place - other.LastLocation;
            // Overlap of two tiles of equal size: at 0.1 by 0.2 and centres 0.04 and 0.05 apart it
            // is 0.06 * 0.15 = 0.009. Tiles that are clear of each other on either axis add 0.
            area += std::max(0.0f, size.x - std::abs(apart.x)) * std::max(0.0f, size.y - std::abs(apart.y));
        }
        return area;
    };

    std::vector<Vector2> places{wanted};
    for (int cell = 0; cell < Columns * Rows; ++cell)
        places.push_back(GridMargin + CellSize * Vector2(cell % Columns + 0.5f, cell / Columns + 0.5f));
    // The wanted place stays in front and the cells follow by distance. As min_element returns the
    // first of equal minima, a tie goes to the wanted place, then to the nearest cell.
    std::stable_sort(places.begin() + 1, places.end(),
        [wanted](Vector2 a, Vector2 b) { return Vector2::Distance(a, wanted) < Vector2::Distance(b, wanted); });
    return *std::ranges::min_element(places, {}, covered);
}

void NumberTiles::OfferDone() const
{
    const bool isDone = !_dragged && _legend.IsComplete();
    _continueButton->SetInteractible(isDone);
}

Vector2 NumberTiles::ToArea(Vector2 screenPoint) const
{
    // In an area that starts at 200 and is 800 wide, point 600 becomes 0.5. Points outside give
    // values below 0 or above 1, which the UniBounds checks detect.
    const Rect area = Utilities::ToScreenRect(_numberArea->Object(), true);
    return (screenPoint - area.position) / area.size;
}

}
