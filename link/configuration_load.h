#pragma once

class kd620_controller_class;

// For its lifetime the configuration is replaced or rewritten in bulk (a file opened, a
// read from the controller, a clear, a DMX sheet imported, a copy from another file) and
// the pages show the outcome. A controller in Live shows it once: the live scenes the
// pages ask for meanwhile wait, and when the last hold ends (of these and of the
// transfers) the scene last asked for is sent; when no page asked for one, the scene
// already on the stage is sent again, so the stage shows what the configuration now
// holds and never the levels of the configuration before. Holds nest.
class configuration_load
{
public:
    explicit configuration_load(kd620_controller_class &controller);
    ~configuration_load();

    configuration_load(const configuration_load &) = delete;
    configuration_load &operator=(const configuration_load &) = delete;

private:
    kd620_controller_class &controller;
};
