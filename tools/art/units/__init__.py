"""Everything that stands on a battlefield, and its portrait."""
