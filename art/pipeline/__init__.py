"""The art pipeline: turns the text sources under art/ into the pictures and sounds under data/."""
