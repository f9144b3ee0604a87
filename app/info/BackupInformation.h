#pragma once

#include "InfoPage.h"

// What the backup program does and how to keep backup copies of the users'
// databases: the main window's page of backup information.
InfoPage::Contents backupInformation();
