-- The operators' tax numbers, which the internal act on fiscalization lists.
CREATE TABLE IF NOT EXISTS FakturiranjeDjelatnici (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE FakturiranjeDjelatnici
    ADD COLUMN IF NOT EXISTS OIB citext;
