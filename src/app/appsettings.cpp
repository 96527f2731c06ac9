#include "app/app.h"

// Preferences, units and the menu commands; built with the settings work.
void App::_AppleAbout_Action() {}
void App::_UnitsMillimetres_Action() {}
void App::_UnitsMetres_Action() {}
void App::_UnitsInches_Action() {}
void App::_WindowStatus_Action() {}
void App::SavePrefs() {}
void App::UpdateUnitDisplay() {}
void App::OpenPrefs() {}
void App::FieldChanger(const QString &, const QString &) {}
