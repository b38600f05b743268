-- What the touch sale screen reads beside the receipt tables: the till's layout and button
-- settings, the favourite goods, the venue's positions and the timed sales conditions.

-- A classifier's quick-access key is one character typed at the till ("K", "5"); it was
-- kept as a flag. Flags that were on keep their number as the key, the others have none.
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
        WHERE table_schema = 'public' AND table_name = 'fakturiranjeklasifikatori'
          AND column_name = 'brzipristup') <> 'USER-DEFINED' THEN
        ALTER TABLE FakturiranjeKlasifikatori
            ALTER COLUMN BrziPristup TYPE citext
            USING CASE WHEN BrziPristup IS NULL OR BrziPristup = 0 THEN NULL ELSE BrziPristup::text END;
    END IF;
END $$;

ALTER TABLE POSBlagajnaBlagajne
    ADD COLUMN IF NOT EXISTS RobaVisina integer,
    ADD COLUMN IF NOT EXISTS RobaSirina integer,
    ADD COLUMN IF NOT EXISTS RobaKomada integer,
    ADD COLUMN IF NOT EXISTS RobaRazmak integer,
    ADD COLUMN IF NOT EXISTS KlasifikatorVisina integer,
    ADD COLUMN IF NOT EXISTS KlasifikatorSirina integer,
    ADD COLUMN IF NOT EXISTS KlasifikatorKomada integer,
    ADD COLUMN IF NOT EXISTS KlasifikatorRazmak integer,
    ADD COLUMN IF NOT EXISTS FavoriteVisina integer,
    ADD COLUMN IF NOT EXISTS FavoriteSirina integer,
    ADD COLUMN IF NOT EXISTS FavoriteKomada integer,
    ADD COLUMN IF NOT EXISTS FavoriteRazmak integer,
    ADD COLUMN IF NOT EXISTS SirinaKoloneNazivaRobe integer,
    ADD COLUMN IF NOT EXISTS BrSekundiAutomatskogPrikazaPozicija integer,
    ADD COLUMN IF NOT EXISTS NePrikazujDodPanel kwbit,
    ADD COLUMN IF NOT EXISTS PostaviIzbornikKlasifikatoraDesno kwbit,
    ADD COLUMN IF NOT EXISTS PrikazFavoriteBar kwbit,
    ADD COLUMN IF NOT EXISTS SakrijDugmadRobePoIzboruRobe kwbit,
    ADD COLUMN IF NOT EXISTS OdmahIspisiRacun kwbit,
    ADD COLUMN IF NOT EXISTS ProdajniUvjeti kwbit,
    ADD COLUMN IF NOT EXISTS PaymentPosID uuid,
    ADD COLUMN IF NOT EXISTS InicijalniKlasifikatorID uuid;

-- Goods on the favourites bar of every till, in bar order.
CREATE TABLE IF NOT EXISTS POSBlagajnaFavorite (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RedniBroj integer,
    RobaID uuid REFERENCES FakturiranjeRoba (ID) ON DELETE CASCADE,
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);

-- The venue's floor plan: one row per position (table) with its room.
CREATE TABLE IF NOT EXISTS POSBlagajnaPozicije (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext,
    prOznaka citext,
    prName citext,
    prLeft integer,
    prTop integer,
    prWidth integer,
    prHeight integer,
    stOznaka integer,
    stName citext,
    stSlika citext,
    stLeft integer,
    stTop integer,
    stWidth integer,
    stHeight integer,
    stInitCjenik integer,
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);

-- Timed sales conditions: the price list a till switches to on the given weekdays within
-- the period.
CREATE TABLE IF NOT EXISTS POSBlagajnaProdajniUvjeti (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    IzabranaCijena smallint,
    Aktivan kwbit,
    OdDatumVrijeme timestamp,
    DoDatumVrijeme timestamp,
    Ponedeljak kwbit,
    Utorak kwbit,
    Srijeda kwbit,
    Cetvrtak kwbit,
    Petak kwbit,
    Subota kwbit,
    Nedelja kwbit,
    PromjenjenCjenik smallint,
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext,
    InsertServer citext,
    UpdateServer citext
);
