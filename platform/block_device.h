#pragma once
// Whether a block device is removable, read from the kernel's device tree under sys_root
// (normally "/sys"): dev/block/<major>:<minor> leads to the device, and a partition takes the
// flag of the disk that holds it.
#include <QString>

bool block_device_is_removable(const QString& sys_root, unsigned major, unsigned minor);
