#pragma once

#include "config/host_config.h"
#include "platform/menu.h"

namespace tessaloom::app {

// The application menu: the product's menu (About, Services, Hide, Quit), File, Edit, View,
// Window and Help, each item one of the system's standard actions.
platform::MenuBar default_menu(const config::Identity& identity);

}  // namespace tessaloom::app
