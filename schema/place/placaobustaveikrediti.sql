-- The deduction and loan rows of a payroll made anew ("Izračun obustava i kredita"): the
-- deductions as PlacaObustaveZaglavlja makes them; in a run that processes loans, for each active
-- loan of the employee in the entity not yet paid off the instalment: the first while no
-- instalment was paid and no balance was brought forward, the other ones after, never more than
-- what is left (total less the balance brought forward less the instalments paid).
CREATE OR REPLACE FUNCTION PlacaObustaveIKrediti(zid uuid) RETURNS void
LANGUAGE sql AS $$
    DELETE FROM PlacaKreditiPrometna WHERE ZaglavljeID = zid;
    INSERT INTO PlacaKreditiPrometna (ZaglavljeID, KreditID, IznosKredita)
    SELECT H.ID, K.ID,
           greatest(least(CASE WHEN p.broj <> 0 OR coalesce(K.DonosSaldaKredita, 0) <> 0
                               THEN coalesce(K.IznosOstaleRate, 0) ELSE coalesce(K.IznosPrveRate, 0) END,
                          coalesce(K.UkupanIznos, 0) - coalesce(K.DonosSaldaKredita, 0) - p.placeno), 0)
      FROM PlacaZaglavlja H
      JOIN PlacaObracunParametri R ON R.ID = H.ObracunID
      JOIN PlacaKrediti K ON K.DjelatnikID = H.DjelatnikID AND K.RadnaOrganizacijaID = H.RadnaOrganizacijaID,
      LATERAL (SELECT count(*) AS broj, coalesce(sum(X.IznosKredita), 0) AS placeno
                 FROM PlacaKreditiPrometna X WHERE X.KreditID = K.ID) p
     WHERE H.ID = zid AND coalesce(R.ObradaKredita, 0) = 1 AND K.KreditAktivan = 1
       AND coalesce(K.UkupanIznos, 0) - coalesce(K.DonosSaldaKredita, 0) - p.placeno > 0;
    SELECT PlacaObustaveZaglavlja(zid);
$$;
