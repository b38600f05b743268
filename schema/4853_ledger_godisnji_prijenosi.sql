-- The record of the general ledger's year-end transfers: one row per entity, year of the opening
-- balance and part (1 the synthetic accounts, 3 the cost centres' accounts) while its opening
-- voucher exists, written only by FinancijskoZapisiGodisnjiPrijenos (program users read it,
-- UrediPravaKorisnika). The transfers made before it are recorded from their vouchers 1 and 3
-- of an opening-balance kind ("PST").
CREATE TABLE IF NOT EXISTS FinancijskoGodisnjiPrijenosi (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL REFERENCES RadneOrganizacije (ID),
    Godina integer NOT NULL,
    Vrsta integer NOT NULL CHECK (Vrsta IN (1, 3)),
    ZaglavljeID uuid NOT NULL REFERENCES FinancijskoZaglavlja (ID) ON DELETE CASCADE,
    InsertTime timestamp NOT NULL DEFAULT localtimestamp,
    InsertUser text NOT NULL DEFAULT session_user
);
CREATE UNIQUE INDEX IF NOT EXISTS FinancijskoGodisnjiPrijenosi_Godina
    ON FinancijskoGodisnjiPrijenosi (RadnaOrganizacijaID, Godina, Vrsta);
CREATE INDEX IF NOT EXISTS FinancijskoGodisnjiPrijenosi_Zaglavlje ON FinancijskoGodisnjiPrijenosi (ZaglavljeID);

INSERT INTO FinancijskoGodisnjiPrijenosi (RadnaOrganizacijaID, Godina, Vrsta, ZaglavljeID)
SELECT DISTINCT ON (z.RadnaOrganizacijaID, z.Godina, z.Broj) z.RadnaOrganizacijaID, z.Godina, z.Broj, z.ID
  FROM FinancijskoZaglavlja z
  JOIN FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID
  JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID AND o.Naziv = 'PST'
 WHERE z.Broj IN (1, 3) AND z.Godina IS NOT NULL AND z.RadnaOrganizacijaID IS NOT NULL
 ORDER BY z.RadnaOrganizacijaID, z.Godina, z.Broj, z.InsertTime, z.ID
ON CONFLICT DO NOTHING;

\i knjizenje/financijskozapisigodisnjiprijenos.sql
