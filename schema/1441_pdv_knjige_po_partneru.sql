-- The users' default VAT books of the non-profit and craftsmen's ledgers, as the general
-- ledger's settings have them: the books by business partner open on them.
ALTER TABLE NeprofitnoPostavke
    ADD COLUMN IF NOT EXISTS DefKnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS DefKnjigaIRAID uuid;
ALTER TABLE ObrtniciPostavke
    ADD COLUMN IF NOT EXISTS DefKnjigaURAID uuid,
    ADD COLUMN IF NOT EXISTS DefKnjigaIRAID uuid;
