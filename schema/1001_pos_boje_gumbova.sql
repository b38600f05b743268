-- Background colour of a classifier's button on the touch sale screen, as a colour text
-- ("clYellow" or "$" and eight hexadecimal digits), as the goods keep theirs.
ALTER TABLE FakturiranjeKlasifikatori ADD COLUMN IF NOT EXISTS BojaPozadineKlasifikatora citext;
