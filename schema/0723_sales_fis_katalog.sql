-- The plant-protection catalogue as its register keeps it: one row per product and approved
-- packaging (a product without packagings has one row without NkID).

ALTER TABLE FisKatalog
    ADD COLUMN IF NOT EXISTS VezaniSzbID citext,
    ADD COLUMN IF NOT EXISTS OpisSredstva citext,
    ADD COLUMN IF NOT EXISTS JedinicaMjere citext,
    ADD COLUMN IF NOT EXISTS RokZaProdajuZaliha timestamp,
    ADD COLUMN IF NOT EXISTS VlasnikRegistracije citext,
    ADD COLUMN IF NOT EXISTS TipPakiranja citext,
    ADD COLUMN IF NOT EXISTS DatumRegistracijePakiranjaOd timestamp,
    ADD COLUMN IF NOT EXISTS DatumRegistracijePakiranjaDo timestamp,
    ADD COLUMN IF NOT EXISTS Uporaba citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS UpdateServer citext;
CREATE INDEX IF NOT EXISTS FisKatalog_SzbID_NkID ON FisKatalog (SzbID, NkID);
