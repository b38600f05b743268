#pragma once

// Unit Common: the general routines of the shell, one header per topic.
#if __has_include("shell/CommonSql.h")
#include "shell/CommonSql.h"
#endif
#if __has_include("shell/CommonText.h")
#include "shell/CommonText.h"
#endif
#if __has_include("shell/CommonRights.h")
#include "shell/CommonRights.h"
#endif
#if __has_include("shell/CommonPrint.h")
#include "shell/CommonPrint.h"
#endif
#if __has_include("shell/CommonFiles.h")
#include "shell/CommonFiles.h"
#endif
#if __has_include("shell/CommonForms.h")
#include "shell/CommonForms.h"
#endif
