/*
 * Each hold counts itself on the controller and clears its between-block-cycles flag. The
 * destructor restores the flag, drops the count, then sends the deferred live scene.
 */
#include "link/transfer_hold.h"

#include "link/kd620_controller_class.h"

transfer_hold::transfer_hold(kd620_controller_class &controller)
    : controller(controller)
    , openedBetweenBlockCycles(controller.betweenBlockCycles)
{
    ++controller.transfersRunning;
    controller.betweenBlockCycles = false;
}

transfer_hold::~transfer_hold()
{
    controller.betweenBlockCycles = openedBetweenBlockCycles;
    --controller.transfersRunning;
    controller.sendDeferredLiveScene();
}
