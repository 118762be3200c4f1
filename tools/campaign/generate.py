#!/usr/bin/env python3
"""Derives the game's tables from the campaign's compact sources. docs/campaign.md describes them."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import goods
import levels
import rewards
import skills
import units
from tables import Campaign, SourceError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="folder of the campaign's sources")
    parser.add_argument("output", type=Path, help="folder for the derived tables")
    arguments = parser.parse_args()
    try:
        campaign = Campaign(arguments.source)
        for subject in (skills, units, goods, levels, rewards):
            subject.derive(campaign)
    except SourceError as error:
        sys.exit(f"error: {error}")
    campaign.write(arguments.output)


if __name__ == "__main__":
    main()
