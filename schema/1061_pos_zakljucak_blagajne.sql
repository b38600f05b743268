-- The till day's balance and closing: tips, discounts, shift and item columns its sums read,
-- the unit's label of "other" payments, and the day's status row (float, kuna/euro split).
ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS NagradaGotovina numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NagradaCek numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NagradaKartice numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NagradaOstalo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Popust1 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS Popust2 numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PosBlagajnaSmjenaID uuid,
    ADD COLUMN IF NOT EXISTS RNProizvodID uuid;
ALTER TABLE POSBlagajnaStavke
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NamjenaID uuid;
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS PrikaziNacinPlacanjaOstaloKao citext,
    ADD COLUMN IF NOT EXISTS UlicaIBroj citext,
    ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS Telefon citext,
    ADD COLUMN IF NOT EXISTS KeksPayTid citext;
ALTER TABLE POSBlagajnaStatusiBlagajne
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp;

ALTER TABLE POSBlagajnaZaglavlja
    ADD COLUMN IF NOT EXISTS InsertTime timestamp;
