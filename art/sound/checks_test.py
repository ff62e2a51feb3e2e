"""What the sound build refuses, tried on small made-up clips that go through the encoder as the real ones do.

    cd art/sound && PYTHONPATH=.. /usr/bin/python3 -m unittest checks_test
"""

import unittest

import numpy as np

import checks
import instruments
import ogg
from clip import EFFECT, MUSIC, NOTE, Clip, effect
from signals import RATE, clock, fade


def faults(clip, sound=None):
    """The faults found in the clip as the build would write it, or in `sound` as if it were that clip."""
    return list(checks.faults(clip, ogg.decode(ogg.encode(clip.mastered() if sound is None else sound))))


def tone(hertz, seconds):
    return np.sin(2 * np.pi * hertz * clock(seconds))


class ChecksTest(unittest.TestCase):
    def test_a_good_note_and_a_good_loop_pass(self):
        self.assertEqual(faults(effect(instruments.marimba(440), NOTE, 440)), [])
        self.assertEqual(faults(Clip(tone(441, 2), MUSIC, loops=True)), [])  # 882 whole periods

    def test_a_silent_clip_is_refused(self):
        self.assertIn("is silent", faults(Clip(np.zeros(RATE)), np.zeros(RATE)))

    def test_a_clip_that_reaches_full_scale_is_refused(self):
        loud = fade(0.999 * tone(440, 1), 0.01, 0.01)
        self.assertIn("clips", faults(Clip(loud, EFFECT), loud))

    def test_a_loop_whose_ends_do_not_meet_is_refused(self):
        broken = tone(441, 2.0003)  # the seam falls in the middle of a period
        self.assertIn("clicks at its seam", faults(Clip(broken, MUSIC, loops=True)))

    def test_a_sound_that_starts_or_stops_abruptly_is_refused(self):
        rising = np.minimum(1, clock(1) / 0.05)  # over the first 0.05 s
        self.assertIn("clicks at its start", faults(Clip(np.cos(2 * np.pi * 440 * clock(1)) * rising[::-1])))
        self.assertIn("clicks at its end", faults(Clip(np.cos(2 * np.pi * 440 * clock(1)) * rising)))

    def test_a_note_is_measured_on_pitch(self):
        sharp = effect(instruments.marimba(445), NOTE, 440)  # 20 cents sharp
        self.assertTrue(any("off pitch" in fault for fault in faults(sharp)))
        self.assertEqual(faults(effect(instruments.marimba(441), NOTE, 440)), [])  # 4 cents


if __name__ == "__main__":
    unittest.main()
