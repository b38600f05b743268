-- The record of the non-profit ledger's year-end transfers, as the general ledger keeps its own
-- (FinancijskoGodisnjiPrijenosi): one row per entity, year of the opening balance and part (1 the
-- synthetic accounts, 2 the analytic ones) while its opening voucher exists, written only by
-- NeprofitnoZapisiGodisnjiPrijenos (program users read it, UrediPravaKorisnika). Every inserted
-- non-profit voucher is marked for its transaction, as the general ledger's are. The transfers
-- made before it are recorded from their vouchers 1 and 2 of an opening-balance kind ("PST").
CREATE TABLE IF NOT EXISTS NeprofitnoGodisnjiPrijenosi (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL REFERENCES RadneOrganizacije (ID),
    Godina integer NOT NULL,
    Vrsta integer NOT NULL CHECK (Vrsta IN (1, 2)),
    ZaglavljeID uuid NOT NULL REFERENCES NeprofitnoZaglavlja (ID) ON DELETE CASCADE,
    InsertTime timestamp NOT NULL DEFAULT localtimestamp,
    InsertUser text NOT NULL DEFAULT session_user
);
CREATE UNIQUE INDEX IF NOT EXISTS NeprofitnoGodisnjiPrijenosi_Godina
    ON NeprofitnoGodisnjiPrijenosi (RadnaOrganizacijaID, Godina, Vrsta);
CREATE INDEX IF NOT EXISTS NeprofitnoGodisnjiPrijenosi_Zaglavlje ON NeprofitnoGodisnjiPrijenosi (ZaglavljeID);

INSERT INTO NeprofitnoGodisnjiPrijenosi (RadnaOrganizacijaID, Godina, Vrsta, ZaglavljeID)
SELECT DISTINCT ON (z.RadnaOrganizacijaID, z.Godina, z.Broj) z.RadnaOrganizacijaID, z.Godina, z.Broj, z.ID
  FROM NeprofitnoZaglavlja z
  JOIN NeprofitnoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID
  JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID AND o.Naziv = 'PST'
 WHERE z.Broj IN (1, 2) AND z.Godina IS NOT NULL AND z.RadnaOrganizacijaID IS NOT NULL
 ORDER BY z.RadnaOrganizacijaID, z.Godina, z.Broj, z.InsertTime, z.ID
ON CONFLICT DO NOTHING;

DROP TRIGGER IF EXISTS NeprofitnoZaglavlja_oznaci_novu ON NeprofitnoZaglavlja;
CREATE TRIGGER NeprofitnoZaglavlja_oznaci_novu AFTER INSERT ON NeprofitnoZaglavlja
    REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION FinancijskoZaglavlja_oznaci_novu();

\i knjizenje/neprofitnozapisigodisnjiprijenos.sql
