// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/appidentity.h"

namespace {
// Created on first call, so the setter and getter share one value whatever the order of static
// initialisation.
AppIdentity& stored()
{
    static AppIdentity identity;
    return identity;
}
}  // namespace

void setAppIdentity(const AppIdentity& identity)
{
    stored() = identity;
}

const AppIdentity& appIdentity()
{
    return stored();
}
