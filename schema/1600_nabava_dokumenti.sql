-- Purchase documents on the shared goods-document tables: the incoming-invoice columns and the
-- dependent costs of a header, the dependent costs, return fee, foreign price and selling side
-- of an item, and the user's purchasing settings. Columns are added only when missing.

ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS URBroj citext,
    ADD COLUMN IF NOT EXISTS URDatum timestamp,
    ADD COLUMN IF NOT EXISTS URDatumDokumenta timestamp,
    ADD COLUMN IF NOT EXISTS URValuta timestamp,
    ADD COLUMN IF NOT EXISTS URKnjigaID uuid,
    ADD COLUMN IF NOT EXISTS URUkupniIznosUStranojValuti numeric(19, 4),
    ADD COLUMN IF NOT EXISTS URUkupniIznosValutaID uuid,
    ADD COLUMN IF NOT EXISTS URUkupniIznosTecaj numeric(19, 6),
    ADD COLUMN IF NOT EXISTS URAmbalaza numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UROstalo numeric(19, 4),
    ADD COLUMN IF NOT EXISTS NabavniIznos numeric(19, 4);

ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS UlaznaCijenaUStranojValuti numeric(19, 4),
    ADD COLUMN IF NOT EXISTS UlaznaCijenaValutaID uuid,
    ADD COLUMN IF NOT EXISTS UlaznaCijenaTecaj numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaCijena numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PovratnaNaknadaIznos numeric(19, 4),
    ADD COLUMN IF NOT EXISTS PorezNaPotrosnjuPosto numeric(19, 6),
    ADD COLUMN IF NOT EXISTS StanjeNabavno numeric(19, 4);

-- The eight dependent-cost kinds, as percent, per unit and amount, on the header and the item.
DO $$
DECLARE
    t text;
    k text;
BEGIN
    FOREACH t IN ARRAY ARRAY['FakturiranjeZaglavlja', 'FakturiranjeStavke']
    LOOP
        FOREACH k IN ARRAY ARRAY['TTransport', 'TCarina', 'TOsiguranje', 'TSpedicija', 'TTrosarina',
                                 'TUsluge', 'TInterni', 'TOstali']
        LOOP
            EXECUTE format('ALTER TABLE %s ADD COLUMN IF NOT EXISTS %s numeric(19, 6),'
                           ' ADD COLUMN IF NOT EXISTS %s numeric(19, 4),'
                           ' ADD COLUMN IF NOT EXISTS %s numeric(19, 4)',
                           t, k || 'Posto', k || 'Cijena', k || 'Iznos');
        END LOOP;
    END LOOP;
END $$;

ALTER TABLE NabavaPostavke
    ADD COLUMN IF NOT EXISTS DefaultDokumentID uuid,
    ADD COLUMN IF NOT EXISTS DefaultDjelatnikID uuid;

ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS NabavaDefaultPoslovnaJedinicaID uuid;

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS Nabava kwbit;

-- Grain received by weight and dried: the line's weighed quantity, inbound loss, moisture and
-- impurities, and the goods' drying parameters.
ALTER TABLE FakturiranjeStavke
    ADD COLUMN IF NOT EXISTS UlazniKaloPostotak numeric(19, 6),
    ADD COLUMN IF NOT EXISTS UlaznaVlagaZitaPosto numeric(19, 6),
    ADD COLUMN IF NOT EXISTS PostotakPrimjeseZita numeric(19, 6),
    ADD COLUMN IF NOT EXISTS IzlaznaKolicinaZita numeric(19, 4);

ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS PostotakOsusenogZita numeric(19, 6),
    ADD COLUMN IF NOT EXISTS UlazniKaloSusenjaZitaPosto numeric(19, 6),
    ADD COLUMN IF NOT EXISTS IzlazniKaloSusenjaZitaPosto numeric(19, 6),
    ADD COLUMN IF NOT EXISTS KaloKodPovrata numeric(19, 6);

ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS SusenjeZita kwbit;
