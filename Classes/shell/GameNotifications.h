#pragma once
// Every notification the game's handlers, activity layers and chore scenes post and observe, written once:
// "poster -> observer" above each. Posted without an object unless the line says otherwise. A layer observes
// its names while it is on the stage; a chore scene observes its stages' done names while it is.
namespace GameNotifications {

// The cleaning set.
// PickDishHandler, a paper ball is in the bin -> BedroomLayer
inline constexpr const char* bedroomPickCount = "bedroomPickCount";
// ScribbleHandler, the blot is mopped off -> BedroomLayer
inline constexpr const char* mopActionDone = "mopActionDone";
// ScribbleHandler, the towel is touched -> KitchenLayer
inline constexpr const char* kitchenDismissHand = "kitchenDismissHand";
// ScribbleHandler, the smear is wiped off -> KitchenLayer
inline constexpr const char* kitchenTowelActionDone = "kitchenTowelActionDone";

// The kitchen set.
// PositionItemHandler, a food is touched -> DiningLayer
inline constexpr const char* dismissTray = "dismissTray";
// PositionItemHandler, a food is done (object non-null: placed; null: it fell away) -> DiningLayer
inline constexpr const char* showNextDish = "showNextDish";
// PickDishHandler, a dirty plate is on its stack -> DiningLayer
inline constexpr const char* diningPickCount = "diningPickCount";
// TowelHandler, the towel is touched -> DiningLayer
inline constexpr const char* diningOffHand = "diningOffHand";
// TowelHandler, the stain is wiped off -> DiningLayer
inline constexpr const char* towelWorkDone = "towelWorkDone";
// WashDishHandler (a dish is grabbed) and PositionItemHandler (a plate is touched) -> WashDishLayer,
// PutDishLayer
inline constexpr const char* dismissHand = "dismissHand";
// WashDishHandler, the dish has settled in the sink -> WashDishLayer
inline constexpr const char* spongeNotice = "spongeNotice";
// TowelHandler, a sponge is touched -> WashDishLayer
inline constexpr const char* spongeNoticeCancel = "spongeNoticeCancel";
// TowelHandler, the dish is clean -> WashDishLayer
inline constexpr const char* spongeWorkDone = "spongeWorkDone";
// PositionItemHandler, a plate is done (object non-null: placed) -> PutDishLayer
inline constexpr const char* showNextPlate = "showNextPlate";

// The laundry set.
// PositionItemHandler, dirty clothes are in the drum -> LaundryLayer
inline constexpr const char* nextDirtyClothes = "nextDirtyClothes";
// PositionItemHandler, the detergent is poured -> LaundryLayer
inline constexpr const char* unlockWashMenu = "unlockWashMenu";
// PositionItemHandler, clean clothes are in the box -> LaundryLayer
inline constexpr const char* nextCleanedClothes = "nextCleanedClothes";
// PositionItemHandler, clothes are on the ironing board -> IronLayer
inline constexpr const char* beginIronClothes = "beginIronClothes";
// PositionItemHandler, ironed clothes are on the shelf -> IronLayer
inline constexpr const char* nextIronClothes = "nextIronClothes";
// TowelHandler, the clothes are ironed -> IronLayer
inline constexpr const char* putIronedClothes = "putIronedClothes";

// The market set.
// VegetableHandler, a good is in the car (object: an engine::Integer, the good's tag) -> BuyVegetableLayer
inline constexpr const char* updateHintData = "updateHintData";
// PutVegetableHandler, a good is in its place in the fridge -> PutVegetableLayer
inline constexpr const char* showNextItem = "showNextItem";

// Activities done: the layer posts it, its chore scene goes on (the stage tables). The fridge posts nothing:
// it ends the market set through ChoreSetHost.
// BedroomLayer -> CleanScene
inline constexpr const char* bedroomLayerDone = "bedroomLayerDone";
// KitchenLayer -> CleanScene
inline constexpr const char* kitchenLayerDone = "kitchenLayerDone";
// DiningLayer -> KitchenScene
inline constexpr const char* diningLayerFinish = "diningLayerFinish";
// WashDishLayer -> KitchenScene
inline constexpr const char* washDishLayerFinish = "washDishLayerFinish";
// PutDishLayer -> KitchenScene
inline constexpr const char* putDishLayerFinish = "putDishLayerFinish";
// LaundryLayer -> WashScene
inline constexpr const char* laundryLayerDone = "laundryLayerDone";
// IronLayer -> WashScene
inline constexpr const char* ironLayerDone = "ironLayerDone";
// BuyVegetableLayer -> MarketScene
inline constexpr const char* buyFinish = "buyFinish";

}  // namespace GameNotifications
