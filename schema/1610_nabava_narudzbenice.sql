-- The sales document made from a purchasing document proposes the user's default invoice kind
-- of the sales settings. Added only when missing.

ALTER TABLE FakturiranjePostavke
    ADD COLUMN IF NOT EXISTS DefaultDokumentRacunaID uuid;
