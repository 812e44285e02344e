#pragma once

#include "screens/exercise/digitsymbol/SymbolLegend.h"

namespace Quorvane::Veltaro {

/// The nine tiles of one retrieval step, which are dragged from the board onto the legend's boxes and off them again.
/// A tile's place is given in fractions of the number area.
class NumberTiles : public Tracked {
public:
    /// Scatters the tiles. It must end before the legend's boxes do.
    NumberTiles(Component& routineHost, const LayoutData& layout, SymbolLegend& legend);
    ~NumberTiles();

    /// Puts down the tile that is being held, if any.
    void EndDrag();

private:
    struct DraggableNumMapping {
        int Number = 0;
        ContentDataPtr Draggable;
        Vector2 Location;
        /// Where it rests on the board, or where it last lay on it while it is carried.
        Vector2 LastLocation;
        RoutineHandle Glide;

        void MoveTo(Vector2 location);
        void SetCatchesPointer(bool catches) const;
    };

    void CreateDraggables();
    void BindTile(DraggableNumMapping& tile);
    void BindBox(BoxNumMapping& box);

    void PickUp(DraggableNumMapping& tile, PointerEventData& pointer);
    void Drag(const PointerEventData& pointer);
    void DropOnBox(BoxNumMapping& box);
    void StartDragBox(BoxNumMapping& box, PointerEventData& pointer);
    /// Lets the tile come to rest on the board, at `wanted` or, where another tile lies, beside it.
    void PutDown(DraggableNumMapping& tile, Vector2 wanted);
    /// `wanted` if no other tile on the board covers it; else the nearest cell of the grid that none covers; else the
    /// cell that they cover least, which none covers wholly, since there are more cells than tiles.
    Vector2 FreePlaceNear(const DraggableNumMapping& tile, Vector2 wanted) const;
    /// "Done" is offered once every box holds a number. Until then a tap on it says what is missing.
    void OfferDone() const;
    Vector2 ToArea(Vector2 screenPoint) const;

    Ref<Component> _routineHost;
    SymbolLegend& _legend;
    ContentDataPtr _numberArea;
    ContentDataPtr _continueButton;
    std::array<DraggableNumMapping, SymbolNumbers.size()> _tiles;
    DraggableNumMapping* _dragged = nullptr;
};

}
