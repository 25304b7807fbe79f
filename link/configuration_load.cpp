/*
 * Holds the controller's load count up while alive; on destruction it marks the stage outdated and
 * sends the deferred live scene.
 */
#include "link/configuration_load.h"

#include "link/kd620_controller_class.h"

configuration_load::configuration_load(kd620_controller_class &controller)
    : controller(controller)
{
    ++controller.loadsRunning;
}

configuration_load::~configuration_load()
{
    --controller.loadsRunning;
    controller.stageOutdated = true;
    controller.sendDeferredLiveScene();
}
