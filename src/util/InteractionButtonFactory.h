#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class GameScene;
class GlobalHud;
class GlobalHudHandler;
class InteractionButton;
class InteractionButtonGroupe;

// Builds, once per match, every order button the interaction bar can show for a selected unit,
// each with the rules that decide when it shows, how it is dressed for the unit, whether a press
// is allowed and what a press does. No rule keeps a unit: each reads the unit it is given or the
// current selection. The two icon tables are filled while a match loads.
class InteractionButtonFactory {
 public:
  using IconTable = std::map<std::string, std::pair<std::string, std::string>>;
  using Buttons = std::vector<std::shared_ptr<InteractionButton>>;

  static Buttons createInteractionButtons(const std::shared_ptr<GlobalHudHandler>& handler);

  static std::shared_ptr<InteractionButton> createFortifyButton(std::weak_ptr<GlobalHudHandler> handler, GameScene*);
  static std::shared_ptr<InteractionButton> createCamouflageButton(std::weak_ptr<GlobalHudHandler> handler, GameScene*);
  static std::shared_ptr<InteractionButton> createRunningSilentButton();
  static std::shared_ptr<InteractionButton> createSupplyButton(GlobalHud* hud);
  static std::shared_ptr<InteractionButton> createSupressButton(GlobalHud* hud);
  static std::shared_ptr<InteractionButton> createInstantSupplySingleButton(std::weak_ptr<GlobalHudHandler> handler,
                                                                            GameScene* scene);
  static std::shared_ptr<InteractionButton> createInstantSupplyFullButton(std::weak_ptr<GlobalHudHandler> handler,
                                                                          GameScene* scene);
  static std::shared_ptr<InteractionButton> createAttackButton();
  static std::shared_ptr<InteractionButton> createDetectMineButton(std::weak_ptr<GlobalHudHandler> handler,
                                                                   GameScene*);
  static std::shared_ptr<InteractionButton> createLayMineButton(GlobalHud* hud);
  static std::shared_ptr<InteractionButton> createDisarmMineButton(std::weak_ptr<GlobalHudHandler> handler);
  static std::shared_ptr<InteractionButton> createSelfdestroyButton();
  static std::shared_ptr<InteractionButton> createSmokeMortarButton(std::weak_ptr<GlobalHudHandler> handler);

  static Buttons createSwitchButtons();
  static Buttons createUnloadButtons(GlobalHud* hud);

  static Buttons createDealerButtons(GameScene* scene, const std::shared_ptr<InteractionButtonGroupe>& mainGroupe,
                                     GlobalHud* hud, std::weak_ptr<GlobalHudHandler> handler);
  static std::shared_ptr<InteractionButton> createDealerButtonForId(int templateId, GameScene* scene, int factionId,
                                                                    GlobalHud* hud,
                                                                    std::weak_ptr<GlobalHudHandler> handler);
  static std::shared_ptr<InteractionButton> createInfantryCategoryButton(GlobalHud* hud);
  static std::shared_ptr<InteractionButton> createVehicleCategoryButton(GlobalHud* hud);
  static std::shared_ptr<InteractionButton> createAirplaneCategoryButton(GlobalHud* hud);
  static Buttons createBuilderButtons(GameScene* scene, GlobalHud* hud);
  static std::set<int> getAllBuildableUnitsTemplateIds();

  static void loadSwitchIcons();
  static void loadTransportIcons();
  static void unloadSwitchIcons() { switchIcons_.clear(); }
  static void unloadTransportIcons() { transportIcons_.clear(); }
  static const IconTable& getSwitchIcons() { return switchIcons_; }
  static const IconTable& getTransportIcons() { return transportIcons_; }

  // The inactive twin of a bar icon: a trailing "Active" becomes "Inactive"; any other name is
  // its own twin.
  static std::string inactiveIconName(const std::string& activeName);

 private:
  static IconTable switchIcons_;
  static IconTable transportIcons_;
};
