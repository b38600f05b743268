-- The non-profit document kind of a description (the first by name, when several have it); the
-- kind `osim` (a settings row's kind of the vouchers of paid R2 invoices) comes last, so that a
-- user's default kind of incoming invoices is the kind of the invoices themselves.
CREATE OR REPLACE FUNCTION NeprofitnoPostavke_dokument(opis text, osim uuid) RETURNS uuid LANGUAGE plpgsql STABLE AS $f$
BEGIN
    RETURN (SELECT d.ID FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
     WHERE o.Naziv = opis ORDER BY d.ID IS NOT DISTINCT FROM osim, d.Naziv, d.ID LIMIT 1);
END $f$;

CREATE OR REPLACE FUNCTION NeprofitnoPostavke_dokument(opis text) RETURNS uuid LANGUAGE plpgsql STABLE AS $f$
BEGIN
    RETURN NeprofitnoPostavke_dokument(opis, NULL::uuid);
END $f$;
