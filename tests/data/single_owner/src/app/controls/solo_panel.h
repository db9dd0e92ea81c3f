#pragma once
// A control group for the single-owner check.
class SoloPanelControls {};
